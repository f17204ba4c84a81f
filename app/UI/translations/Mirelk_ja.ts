<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Powered by Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>サードパーティのライセンス</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>ユーザー名を削除しました</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>ユーザー名を保存しました</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>ユーザー名を変更</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>この名前は公開されます。他の人はこの名前であなたを見つけ、ネットワーク全体で一意です。後から変更できます。</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6〜30 文字 · 英字、数字、ピリオド、アンダースコア · 英字 2 文字以上 · 数字、ピリオド、アンダースコアで始めることはできません</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>ファイルをアップロード</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>ファイルをアップロード</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>広告 ID が空です（デバッグビルド、未取得、またはユーザーにより制限）</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>AppsFlyer ID が空です（デバッグビルドまたは SDK 未起動）</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>アトリビューションはまだありません（デバッグビルド、または SDK が未報告）</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>すべてのデータをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>AIO データはありません</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>アトリビューション</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>広告 ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>AppsFlyer ID</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>インストール元</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>AIO コンバージョン</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>マイウォレットに戻る</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>推定残高</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>現在の残高</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>マイニング中</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>マイニングを停止</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>マイニングを開始</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>自動サインイン時とプロファイルのエクスポート前に確認します</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>このデバイスに保存済みのセッションを守ります。自動サインインの前とプロファイルのコピーを渡す前に、指紋または顔の認証を求めます。</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>パスワードの代わりにはならず、それ自体で何かを暗号化することもありません。手動でのサインインはこれまでどおり使えます。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>使用 /</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン名</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>クイック接続</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>広告ブロック有効</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>接続できません：Tarvel VPN サービスが実行されていません。</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN が切断されました。VPN サービスが予期せず停止しました。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>ローカルフィルターを開始できませんでした</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>VPN 接続が切れました：チェーンがインターネットに届かなくなりました。</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>VPN 接続が切れました：VPN サービスが停止しました。</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>VPN 接続が切れました：チェーン経由のインターネットがありません。</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>VPN 接続が終了しました：長時間トラフィックがありませんでした。</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>VPN 接続を復元できませんでした：チェーン経由のインターネットがありません。</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>再接続するか切断するまで、通信はブロックされたままです。</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>再接続するまで、通信は保護されていません。</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN 接続済み</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN 未接続</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>広告をブロック</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>アプリやウェブサイトの広告をほとんど非表示にします</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite は Google を含む大手広告ネットワークを止めます。Pro はさらにロングテール、トラッカー、隠れた解析もブロックします</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>マルウェアとフィッシングをブロック</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>パスワードやお金を盗む詐欺サイトやウイルスサイトから守ります</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite は以前から知られている脅威に対応します。Pro は毎日更新され、新しい詐欺サイトが広まる前に捕らえます</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>ギャンブルをブロック</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>カジノや賭博のサイトをブロックします</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>アダルトサイトをブロック</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>アダルトサイトを非表示にします。家族のデバイスに便利です</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite は有名なサイトに対応します。Pro は Lite が見逃すミラーサイトやロングテールも捕らえます</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>VPN 接続中、すべてのアプリで不要なコンテンツをブロックします。Lite リストは即時かつ目立たず、Pro リストははるかに多くをブロックし接続に少し時間がかかります</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>変更は再接続後に適用されます</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Pro リストには数十万のドメインが含まれます。接続に少し時間がかかり、アプリのリソース使用量も増えます</translation>
    </message>
    <message>
        <source>Lite</source>
        <translation>Lite</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>If a site breaks, switch its filter back to Lite</source>
        <translation>サイトが正しく動かない場合は、そのフィルターを Lite に戻してください</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>ランダム接続</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>利用可能な任意のノード</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>ノード</translation>
    </message>
    <message>
        <source>node</source>
        <translation>ノード</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>名称未設定フォルダー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>このトークン名またはシンボルは予約されています</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>このトークン名またはシンボルは使用できません</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>トークン名を設定</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>トークンシンボルを設定</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>トークン数を設定</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>管理アドレス</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>色を生成</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>トークンを生成</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>ウォレットを作成できませんでした。</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>新しいウォレットを作成</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>ウォレット名</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>ウォレットのコイン</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>現在のログイン名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>ログイン名とパスワードを変更しました</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>ログイン名とパスワード</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>これらはどこにも保存されません。プロファイルを暗号化する鍵そのものです。変更すると、このデバイス上でプロファイルが再暗号化されます。</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>現在のログイン名</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>新しいログイン名</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>エクスポートした HEX が変わります</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>変更後にもう一度エクスポートしてください。シードフレーズは変わりません。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>このフォルダーを削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>プロファイルの接続を解除</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>このデバイスからのみプロファイルを削除します。プロファイル自体は削除されません。ネットワーク上に存在し、シードフレーズ、ファイル、または HEX があればどのデバイスでも再びサインインできます。</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>すでにネットワークに公開された記録はそのまま残ります — 分散型台帳には、それを取り消せる所有者がいません。</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>シードフレーズ、ファイル、または HEX を保管してください。そのコピーが再びサインインする手段です。なければこのプロファイルには戻れません。</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>このデバイスで接続を解除</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>マイウォレットに戻る</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>アドレスをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>画像を準備できませんでした</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>全画面で表示</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>請求額（任意）</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>入金アドレス</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>アドレスを共有</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>アドレスの画像が準備できました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>画像をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>画像を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>開発者メニュー</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>テスト用のスイッチと画面です。アプリの動作が変わるため、内容がわからない場合は触らないでください。</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>トラッカーを有効にする</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>クラッシュとバグのレポートを課題管理システムに送信</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>このノードが現在通信しているピア</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>現在の実行のログをアプリ内で読む</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>ログをエクスポート</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>実行を選んでログファイルを共有</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>アトリビューション</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>このインストールの報告された入手元</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>コンテンツフィルター</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>どのブロックリストがいつトンネルに届いたか</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>プロファイルとすべてのユーザーデータを削除</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>このデバイスのすべてのプロファイルを消去してアプリを終了します</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>開発者メニュー</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>トラッカーを有効にする</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>ログをエクスポート</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>ネットワーク接続を待っています</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>ファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>まだピアがありません。ネットワークへの参加方法はロケーションページにあります。</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>エクスポート先のパスが無効です</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>ファイルをエクスポートする空き容量が足りません</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>ファイルをエクスポートできませんでした</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>指定したパスにファイルがすでに存在します</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>ファイルをエクスポートしました</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>所有者が無効です</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>親フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>親がフォルダーではありません</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>フォルダー名が無効です</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>フォルダーを削除できませんでした</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>DNS アドレスを入力してください</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>この DNS サーバーは応答していません</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>カスタム DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>DNS アドレスの例:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>DNS サーバーはサイト名をアドレスに変換します。問い合わせはトンネル内にとどまり、フィルタリングサーバーはすべてのアプリでマルウェアやアダルトコンテンツもブロックします</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>自分のサーバー</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>デフォルト — 設定不要</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>ここにファイルをドロップしてアップロード</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>結果が見つかりません</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>フォルダーは空です</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>ストレージは空です</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>最初のファイルを追加しましょう</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>あなたの IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>フレーズ</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>リカバリーフレーズをコピーしました</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX をコピーしました</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>プロファイルをエクスポートしました。</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>プロファイルファイルの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>ここに保存</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>ファイルとしてエクスポート</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX としてエクスポート</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>フレーズとしてエクスポート</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>暗号化されたファイルです。これと認証情報を持つ人は誰でもあなたとしてサインインできます。</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>現在のログイン名とパスワードで暗号化された 1 行のテキストです。どちらかを変えると、この行は使えなくなります。</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>順番どおりの 24 語です。パスワードに関係なく、これだけでプロファイルを復元できます。</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>現在のログイン名とパスワードに紐づいています。</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>変更する</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>ウォレットのデータがログイン名とパスワードで安全に暗号化されることを理解しています。</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>リカバリーファイルを失うと、ウォレットと資金に永久にアクセスできなくなることを理解しています。</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>リカバリー%1を失うと、ウォレットと資金に永久にアクセスできなくなることを理解しています。</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>リカバリー%1を誰とも共有してはならないことを理解しています</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>プロファイルをエクスポート</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>リカバリー%1をコピー</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>フレーズ</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>プロファイルをエクスポート</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>プロファイルのコピーがあれば、持っている人は誰でもあなたとしてサインインできます。自分だけがアクセスできる場所に保管してください。</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>ファイルで</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>安全な場所に保管する暗号化された .profile</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>フレーズで</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>書き留める 24 語。パスワードを変えても有効です</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>HEX で</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>現在のログイン名とパスワードに紐づく 1 行</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>エクスポートの確認</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>ウォレットを安全に使い、簡単に復元できるよう、プロファイルをエクスポートして信頼できる場所に保管してください:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>プロファイルをエクスポート...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>スキップ&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>プロファイルをエクスポート</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>このプロファイルを復元できるコピーを保存</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>他の人があなたを見つけるための公開名</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>ログイン名とパスワード</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>プロファイルを暗号化しているペアを変更</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>このデバイスでログアウト（プロファイルは残ります）</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>プロファイルの接続を解除</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>このデバイスからのみキーを削除</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>ファイルを暗号化しました</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>ファイルを復号しました</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>秘密保持契約 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2.1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>5月20日 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>ファイルをアップロードする空き容量が足りません</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>名前が重複しています</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>まだ何もダウンロードされていません</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>未ダウンロード</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>ダウンロード %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>確認 %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>コンテンツフィルター</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>ディスク上のリスト</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>設定済みのリスト</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>有効なフィルターはありません</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>今すぐ更新</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>フォルダーを作成しました: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>フォルダーを削除しました</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>フレーズとしてエクスポート</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX としてエクスポート</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>ファイルとしてエクスポート</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>通信をブロック中：VPN 接続が切れました</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>マイニング報酬を非表示</translation>
    </message>
</context>
<context>
    <name>ImportScreen</name>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Profile file</source>
        <translation>プロファイルファイル</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>シードフレーズ</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>フレーズを検証できません</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX、ログイン名、またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>フレーズが正しくありません</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>ログインに戻る</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>プロファイルを復元</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>認証情報を設定</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>プロファイルの保存方法を選択</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>このデバイス用の新しい認証情報です</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>このファイルのログイン名とパスワードを入力してください</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>このプロファイルからエクスポートした HEX を貼り付けてください</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>エクスポートした .profile ファイルを選択してください</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>24 語をすべて順番に入力してください</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>書き留めた 24 語</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>エクスポートしたもの（ログイン名とパスワードで保護）</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>アプリからエクスポートした .profile</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 / 24 語</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>HEX を入力</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>インポートするプロファイルファイルを選択</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>ファイルを選択...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>プロファイルを復元</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>キーの読み取りに失敗しました: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>キーの書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>キーの削除に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>サードパーティのライセンス</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>ストレージが不足しています。
ライトモードのみ有効にできます</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>変更は再起動後に反映されます</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>ライトチェーン</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>利用可能なストレージ</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>ストレージを読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>ローカル広告ブロッカー</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>広告ブロック Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>ローカルフィルタリングは未設定です：読み込むフィルターリストがありません。</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>ローカル、あなたの現在地</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>未設定</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>接続するリージョンを選択</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>ローカル、あなたの現在地</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>接続するリージョンを選択</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>国を選ぶと、その国のサーバーに接続します</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>国を提供している VPN ノードはまだありません。</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>接続するリージョンを選択</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>国を提供している VPN ノードはまだありません。</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>ログをエクスポート</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>ファイルをタップして共有</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>ログが見つかりません</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>最新</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>この検索は時間がかかりすぎています</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>古い行はこの表示から削除されました。ログファイルには残っています。</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>ログを検索...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>ログ: テキストをコピーしました。</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>ログ: 関数をコピーしました。</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>メールアドレスまたはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>入力したメールアドレスまたはパスワードが正しくありません。認証情報を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>プロファイルが見つかりません</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>一致するプロファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>サインインを確認</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>次回から自動でサインインしますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>ファイルを変換しています…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>このオプションを有効にすると、アプリはログイン情報を記憶し、次回起動時に自動でサインインします。</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>信頼できる個人のデバイスでのみ使用してください。</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>サインインエラー</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>生体認証</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 を使用</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>生体認証を使用</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Cloudflare Security</source>
        <translation>Cloudflare Security</translation>
    </message>
    <message>
        <source>Cloudflare Family</source>
        <translation>Cloudflare Family</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>リカバリーワードやキーが画面に表示されている間は、バグレポートを一時停止します</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>必要な権限へのアクセスが許可されませんでした。&lt;br&gt;
            アプリを続行できないため終了します。</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>VPN を実行し続ける</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android はバッテリー節約のためにバックグラウンドの VPN を停止することがあります。接続を維持するため、Mirelk を制限なしで実行できるようにしてください</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>MenuSelector</name>
    <message>
        <source>Vpn</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>ロケーション</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>ウォレット</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk はすでに実行中です。</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>アプリは同時に 1 つしか起動できません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>マイニング</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>ストレージが不足しています。
ライトモードのみ有効にできます</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>チェーン全体をダウンロードします。マイニングを始めますか？</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>ダウンロードしたチェーンのデータを削除します。マイニングを停止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>チェーン全体のダウンロードを開始しました</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>マイニングを停止しました</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine のコントロールを生成しています...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>ネットワーク稼働中</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>ネットワークに接続しています...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>ネットワーク </translation>
    </message>
    <message>
        <source>active</source>
        <translation>稼働中</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>停止中</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>マイウォレット</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>純資産</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>新しいウォレットを追加</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>名前なし</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>まだピアがありません。ネットワークに参加するには、ノードのアドレスを指定して Mirelk を起動してください：</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>ネットワークと同期しています…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>マイニング報酬</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>通知はありません</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>アドレスをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>入金ウォレット</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>スポットウォレット</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>VPN 接続に失敗しました</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>ステルスモードを </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>有効にしました</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>無効にしました</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>タップして VPN に&lt;br&gt;安全に接続</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>ワンクリックでデータを保護</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>安全に接続されているかどうかを&lt;br&gt;確認できます。VPN の保護状態を把握しましょう</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>ロケーション選択&lt;br&gt;と接続情報</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>続けるには、利用可能なオプションの一覧からロケーションを選んでください</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>ウォレットへのアクセス</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>残高と収益を確認できます。&lt;br&gt;マイニングしたものがすべてここに</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>通知と設定</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>アラートと設定はここで管理します。&lt;br&gt;一度設定すればずっと快適です。</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>残りのストレージ容量は&lt;br&gt;ここに表示されます</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>ファイル名で検索</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>長押しでオプションを表示</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>推定残高</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>暗号資産の価値は&lt;br&gt;常に変動します</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>最近の取引が&lt;br&gt;ここに表示されます</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>タップして別のウォレットを作成&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>KELT 残高、使用中の&lt;br&gt;ウォレットを切り替え</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>ステップ </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>接続データがありません</translation>
    </message>
    <message>
        <source>no</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>接続:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>最初:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>接続を更新</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>利用可能な接続はありません</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>使用できるのはラテン文字のみです</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>ギャラリー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>次のユーザーで続ける</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>複数のプロファイルがこの認証情報を共有しています。サインインするプロファイルを選んでください。</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>どこかをタップして閉じる</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Esc キーで閉じる</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Ostrel ウォレットに KELT を入金</translation>
    </message>
</context>
<context>
    <name>QualitySignal</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Wait — the VPN only runs while the app is open. Quit and your privacy goes too?</source>
        <translation>待ってください — VPN はアプリが開いている間だけ動作します。終了してプライバシーも手放しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>アカウントを作成することで、
次のことに同意したものとみなされます</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>ログイン情報の安全管理は&lt;br&gt;すべてご自身の責任です。&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>認証情報を紛失した場合、&lt;br&gt;当社はアカウントへのアクセスを復元できません。&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>アカウントで行われたすべての操作は&lt;br&gt;あなたによるものとみなされます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>リカバリーフレーズをコピーしました</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX をコピーしました</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>リカバリーフレーズ</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>これはあなた専用の 24 語のリカバリーフレーズです。プロファイルへのアクセスを回復する唯一の方法です。書き留めて、安全な場所に保管してください。できればオフラインで、人目に触れない場所に。</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>リカバリーフレーズ</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX フレーズ（ログイン名とパスワードで暗号化）</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>リカバリーフレーズを失うと、プロファイルと資金に永久にアクセスできなくなることを理解しています</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>リカバリーフレーズを誰とも共有してはならないことを理解しています</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>このファイルを削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>ウォレット名を入力してください</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>ウォレット名を短くしてください</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>ウォレット名を変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>マイウォレットに戻る</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>カメラへのアクセスを待っています…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>このデバイスにカメラが見つかりません。</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>カメラへのアクセスが拒否されています。コードをスキャンするにはシステム設定で許可してください。</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>支払い用の QR コードにカメラを向けてください</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Mirelk のデータフォルダーを選択</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>フォルダーのフルパスを入力してください（例: %1）</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Mirelk のデータ用フォルダーを選択</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>このフォルダーを使用</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Tarvel のデータ用フォルダーを選択してください</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>空きストレージが 2 GB 未満です。&lt;br&gt;報酬を満額受け取るには、さらに容量が必要です。&lt;br&gt;容量が足りない場合、アプリはライトチェーンモードに切り替わります。</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>翻訳はありません</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>言語を変更しました</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>エクスポートの確認</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>生体認証の無効化を確認</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>生体認証に失敗しました。設定は変更されていません</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>このデバイスからキーのみを削除します。プロファイル自体は残ります。確認のためログイン名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>ログイン名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>プロファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>ログアウトしてもよろしいですか？</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>このデバイスのすべてのプロファイルとユーザーデータを削除し、アプリを終了します。エクスポートしていないプロファイルは復元できません。</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN を使うアプリ</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN を経由しないサイト</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>エクスポート、ユーザー名、認証情報</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>マルチホップ、DNS、コンテンツフィルター</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>パスワードを入力せずにアプリのロックを解除</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>チュートリアルを表示</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>アプリの案内をもう一度見る</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>バージョン、ライセンス、リンク</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>開発者メニュー</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>テスト用ツール</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>データフォルダー</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>プロファイルの保存場所</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>データフォルダーを変更しました。反映するには Mirelk を再起動してください。既存のデータは移動されません。</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>アカウントに移動しました</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>サインインのオプション</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>おかえりなさい</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>プロファイルを作成</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>このデバイスでのセッションの扱い</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Mirelk へようこそ</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>始めるには情報を入力してください</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>最初のノード</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>サーバー IP: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>無効な IP アドレス</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>アカウントの安全に対する自分の責任を理解し、受け入れます</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>次回から自動でサインインしますか？</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>信頼できるデバイスでのみ使用してください</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>サインインに戻りますか？</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>アカウントをお持ちですか？</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>アカウントをお持ちでないですか？</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>別のプロファイルが必要ですか？</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>本当のプライバシーを
体験しよう</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>従来の VPN は信頼を求めます。私たちはその必要をなくします。ログなし、中央サーバーなし、すべてのユーザーがノードです。</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>分散型で完全に匿名</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>ログなし、中央サーバーなし</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>地域の制限なく自由に閲覧</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>どこからでもあらゆるサイトへ</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>オールインワンのプライバシー</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN、安全なストレージ、プライベートメッセージ</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>新しいウォレットを作成しました</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>フォルダー </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近のファイル</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>安全なストレージのメリットを知りましょう！</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>こんにちは！ここでは個人のファイルを安全に保管できます。</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>これは分散型ストレージです。クラウドストレージや普通のハードディスクより安全です。</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>ファイルをアップロードすると、いくつもの断片に分割されます。</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>各断片は暗号化され、ネットワーク上のさまざまなノードに送られます。</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>ファイルが必要になると、暗号化された断片から再び組み立てられます。</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>あなた以外は誰もアクセスできません。ファイルが 1 か所に保存されることも、デバイスにまるごと置かれることもありません。</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>何を保管しているかを知っているのはあなただけです。</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>私たちにも中身は見えません。すべてはあなたのデバイス上で直接暗号化されます。</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>データの安全を気にせず、ファイルのアップロードやフォルダーの作成ができます。</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>書類、メディアファイル、あらゆる機密情報の保管に便利です。</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>「ファイルを追加」または「フォルダーを作成」をタップして、必要なものをアップロードするだけです。</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>こんにちは！Mirelk が普通の VPN より優れている理由をご紹介します。</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>普通の VPN では、通信内容がサービスを所有する会社から見えてしまいます。</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>その会社はあなたのデータを追跡したり保存したりできます。</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk には中央サーバーがありません。</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>ネットワークは他のユーザーのデバイスで構成されています。</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>通信は暗号化され、分割され、さまざまなデバイスを経由して送られます。</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>そのため、あなたがどこにアクセスしているかを誰も見ることができず、その行動をあなたに結びつけることもできません。</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>さらに Mirelk では、あなたの接続を通じて違法な通信を流すことは技術的に不可能です。</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>普通の VPN、特に無料のものでは、知らないうちにあなたの接続が他人の目的に使われることがあります。</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>どうぞお楽しみください。技術的な通知をオンにするのを忘れずに。これからもよろしくお願いします。</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>こんにちは！これは個人データと結びつかない、あなたの分散型暗号資産ウォレットです。</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>それこそが安全性の理由です。</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>暗号資産を使うなら、このソリューションを安心して頼ってください。</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>一般的な分散型ウォレットよりもさらに安全です。</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>私たちのウォレットは DFS と Ostrel ネットワーク上で動作します。</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>そのため、IP アドレス、位置情報、その他の個人データが取引と結びつくことはありません。</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>ここでは KELT トークンやその他の暗号資産を保管、受け取り、送金できます。</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>こんにちは！収益を得たいなら、ノードを運用して Ostrel ネットワークを支えることができます。</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>ネットワーク通信の一部があなたのデバイスを通ります。</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>その見返りとして KELT トークンで報酬を受け取れます。</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>ビットコインのマイニングに似ていますが、複雑な計算や特別なハードウェアは必要ありません。</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>リソースを共有するだけで、ネットワークの高速化と成長に貢献できます。</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>ノードの仕組みやどれくらい稼げるかについて詳しく知りたい方は、ブログで詳細をご覧ください。</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Veltrine を準備しています...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Veltrine をダウンロードしています...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>ネットワークからデータを受信しています...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>接続を待っています...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Veltrine の整合性を確認しています...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine のコントロールを生成しています...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>アクターをダウンロードしています...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>仕上げています...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>アクター</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;OK&lt;/b&gt; をクリックするとウェブサイトが開きます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;アップデートが必要です&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>最新バージョンをこちらからダウンロードしてください: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;バージョンの不一致&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>あなたのノードのバージョンは、相手のノードが対応しているものより新しいです。ノードが更新されるまでお待ちいただくか、古いバージョンのクライアントをこちらからご利用ください: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;ネットワークの互換性がありません&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>更新されたクライアントをこちらからダウンロードしてください: </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>ウォレットアドレスが空です。</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>コイン名のエラーです。</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>金額が空です。</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>ウォレットアドレスが無効です。</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>ユーザー %1 が見つかりません。
ユーザー名が正しいか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>ウォレットがありません</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>インポートするデータが空です</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>ログイン名とパスワードが空です。</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>入力したユーザー名またはパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>JSON データが空です</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>インポートエラー</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>インポートに失敗しました: ファイルへのアクセス</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>インポートに失敗しました: ファイルの内容</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>インポートに失敗しました: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>プロファイルをインポートしました！</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>エクスポートに失敗しました: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>エクスポートに失敗しました: ファイルのパス</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>エクスポートに失敗しました: ファイルへのアクセス</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>エクスポートに失敗しました: ファイルの書き込み</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>プロファイルをファイルに保存しました！</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>フィルターが選択されていません</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>ダウンロード中… %2 件中 %1 件のリストがディスク上にあります</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>ログが見つかりません</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>空き容量が足りません</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>ファイルを開く（複数）</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>このフォルダーは空です</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>ログイン名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>ここをタップ</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>ここをクリック</translation>
    </message>
</context>
<context>
    <name>TourSampleRow</name>
    <message>
        <source>2.1 MB</source>
        <translation>2.1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>5月20日 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>ウォレット</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>1 件のレポートに添付できる画像は最大 %1 枚です</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>バグレポートを送信しました！ #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>エラー: 編集した画像を保存できませんでした</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>バグレポートを送信するには、Tracker の API トークンを入力してください。</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>バグトラッカーが設定されていません</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>トークンの取得先:</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>トークン</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>バグレポート</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>説明（任意）</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>バグトラッカーが設定されていません</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>1 件のレポートに添付できる画像は最大 %1 枚です</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>%1 MiB を超える画像があります</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>予期しないサーバー応答: 課題 ID がありません</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>最近の取引</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>取引はありません</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日時</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>マイニング報酬</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>発行</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>送金の詳細</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>金額をコピーしました</translation>
    </message>
    <message>
        <source>From</source>
        <translation>送信元</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>送信者をコピーしました</translation>
    </message>
    <message>
        <source>To</source>
        <translation>送信先</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>受信者をコピーしました</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>ハッシュ</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>ハッシュをコピーしました</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>セクションをコピーしました</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>日付をコピーしました</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>マイニング報酬</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>発行</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>マイウォレットに戻る</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>取引が完了しました！</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>取引に失敗しました！</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;バージョン &lt;b&gt;%1&lt;/b&gt; へ</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>またはこちらからダウンロード:</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>アプリを更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>ユーザー名は 6 文字以上にしてください</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>ユーザー名は 30 文字未満にしてください</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>ユーザー名を数字で始めることはできません</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>ユーザー名に使えるのは英字、数字、アンダースコア、ピリオドのみです</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>ユーザー名の先頭と末尾にアンダースコアやピリオドは使えません</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>ユーザー名にアンダースコアやピリオドを連続して使うことはできません</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>ユーザー名には英字を 2 文字以上含めてください</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>ユーザー名をドメイン名のような形にすることはできません</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>ユーザー名に禁止されている語が含まれています</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>ユーザー名に公式名やブランド名を含めることはできません</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>このユーザー名はすでに使われています</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>アブハジア</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>アフガニスタン</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>オーランド諸島</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>アルバニア</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>アルジェリア</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>米領サモア</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>アンドラ</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>アンゴラ</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>アンギラ</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>アンティグア・バーブーダ</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>アルゼンチン</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>アルメニア</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>アルバ</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>オーストリア</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>アゼルバイジャン</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>アゾレス諸島</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>バハマ</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>バーレーン</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>バレアレス諸島</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>バングラデシュ</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>バルバドス</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>バスク地方</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>ベラルーシ</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>ベルギー</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>ベリーズ</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>ベナン</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>バミューダ</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>ブータン</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>ボリビア</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>ボネール、シント・ユースタティウスおよびサバ</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>ボネール</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>ボスニア・ヘルツェゴビナ</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>ボツワナ</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>ブラジル</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>ブリティッシュコロンビア</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>英領インド洋地域</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>英領ヴァージン諸島</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>ブルネイ</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>ブルガリア</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>ブルキナファソ</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>ブルンジ</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>カンボジア</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>カメルーン</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>カナダ</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>カナリア諸島</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>カーボベルデ</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>カーボベルデ</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>ケイマン諸島</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>中央アフリカ共和国</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>セウタ</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>チャド</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>チリ</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>ココス諸島</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>ココス島</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>コロンビア</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>コモロ</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>クック諸島</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>コルシカ</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>コスタリカ</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>クロアチア</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>キューバ</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>キュラソー</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>キプロス</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>チェコ</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>チェコ共和国</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>コンゴ民主共和国</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>コンゴ民主共和国</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>デンマーク</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>ジブチ</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>ドミニカ国</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>ドミニカ共和国</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>東ティモール</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>東ティモール</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>エクアドル</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>エジプト</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>エルサルバドル</translation>
    </message>
    <message>
        <source>England</source>
        <translation>イングランド</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>赤道ギニア</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>エリトリア</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>エストニア</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>エチオピア</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>欧州連合</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>フォークランド諸島</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>フェロー諸島</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>フィジー</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>フィンランド</translation>
    </message>
    <message>
        <source>France</source>
        <translation>フランス</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>フランス領ポリネシア</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>ガボン</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>ガラパゴス諸島</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>ガンビア</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>ジョージア</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>ガーナ</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>ジブラルタル</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>ギリシャ</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>グリーンランド</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>グレナダ</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>グアム</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>グアテマラ</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>ガーンジー</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>ギニアビサウ</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>ギニアビサウ</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>ギニア</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>ガイアナ</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>ハイチ</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>ハワイ</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>ホンジュラス</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>ハンガリー</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>アイスランド</translation>
    </message>
    <message>
        <source>India</source>
        <translation>インド</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>インドネシア</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>イラン</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>イラク</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>アイルランド</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>マン島</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>イスラエル</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>イタリア</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>コートジボワール</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>ジャマイカ</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>ジャージー</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>ヨルダン</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>カザフスタン</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>ケニア</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>キリバス</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>コソボ</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>クウェート</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>キルギス</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>ラオス</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>ラトビア</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>レバノン</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>レソト</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>リベリア</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>リビア</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>リヒテンシュタイン</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>リトアニア</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>ルクセンブルク</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>マカオ</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>マダガスカル</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>マデイラ</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>マラウイ</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>マレーシア</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>モルディブ</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>マリ</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>マルタ</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>マーシャル諸島</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>マーシャル諸島</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>マルティニーク</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>モーリタニア</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>モーリシャス</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>メリリャ</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>メキシコ</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>ミクロネシア</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>モルドバ</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>モナコ</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>モンゴル</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>モンテネグロ</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>モントセラト</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>モロッコ</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>モザンビーク</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>ミャンマー</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>ナミビア</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>NATO</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>ナウル</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>ネパール</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>オランダ</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>オランダ</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>ニュージーランド</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>ニカラグア</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>ニジェール</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>ナイジェリア</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>ニウエ</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>ノーフォーク島</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>北朝鮮</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>北キプロス</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>北マリアナ諸島</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>北マリアナ諸島</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>ノルウェー</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>オマーン</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>オークニー諸島</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>オセチア</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>パキスタン</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>パラオ</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>パレスチナ自治区</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>パレスチナ</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>パナマ</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>パプアニューギニア</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>パラグアイ</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>ペルー</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>フィリピン</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>ピトケアン</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>ピトケアン諸島</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>ポーランド</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>ポルトガル</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>プエルトリコ</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>カタール</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>ラパ・ヌイ</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>北マケドニア</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>マケドニア共和国</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>コンゴ共和国</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>ルーマニア</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>ロシア</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>ルワンダ</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>サバ島</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>西サハラ</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>サハラ・アラブ民主共和国</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>サモア</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>サンマリノ</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>サントメ・プリンシペ</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>サントメ・プリンシペ</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>サルデーニャ</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>サウジアラビア</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>スコットランド</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>セネガル</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>セルビア</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>セーシェル</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>シエラレオネ</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>シンガポール</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>シント・ユースタティウス</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>シント・マールテン</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>スロバキア</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>スロベニア</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>ソロモン諸島</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>ソマリア</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>ソマリランド</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>南アフリカ</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韓国</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>南スーダン</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>スペイン</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>スリランカ</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>サン・バルテルミー</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>サン・バルテルミー</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>セントルシア</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>セントルシア</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>セントビンセント・グレナディーン</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>セントビンセント・グレナディーン</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>スーダン</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>スリナム</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>エスワティニ</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>スワジランド</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>スウェーデン</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>スイス</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>シリア</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>タジキスタン</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>タンザニア</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>タイ</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>チベット</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>トーゴ</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>トケラウ</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>トンガ</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>沿ドニエストル</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>トリニダード・トバゴ</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>チュニジア</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>トルコ</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>トルクメニスタン</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>タークス・カイコス諸島</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>タークス・カイコス諸島</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>ツバル</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>ウガンダ</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>ウクライナ</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>アラブ首長国連邦</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>イギリス</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>国際連合</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>アメリカ合衆国</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>ウルグアイ</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>ウズベキスタン</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>バヌアツ</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>バチカン</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>バチカン市国</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>ベネズエラ</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>ベトナム</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>米領ヴァージン諸島</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>ヴァージン諸島</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>ウェールズ</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>イエメン</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>ザンビア</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>ジンバブエ</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南極</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>クリスマス島</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>フランス領ギアナ</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>フランス領南方・南極地域</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>グアドループ</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>マヨット</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>ニューカレドニア</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>レユニオン</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>サン・マルタン</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>サンピエール島・ミクロン島</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>ウォリス・フツナ</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>セントヘレナ</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>サウスジョージア・サウスサンドウィッチ諸島</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>セントクリストファー・ネービス</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>スヴァールバル諸島およびヤンマイエン島</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>合衆国領有小離島</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>接続は最終段階にあります。現在は中止できません。</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>まだ提供されているロケーションはありません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>ノード</translation>
    </message>
    <message>
        <source>node</source>
        <translation>ノード</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Mirelk の強化されたセキュリティを 40 秒で紹介！</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>ここでオフにしたアプリは VPN を経由しません。プロバイダーにその通信が見えます。再接続後に適用されます</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>すべて VPN 経由</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>すべて直接</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>VPN 経由</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>除外</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>サイトのアドレスを入力。例: </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>これらのサイトは VPN を経由しないため、プロバイダーから見えます。サブドメインも含みます。ブラウザーによっては VPN 経由で送ることもあります。再接続後に適用されます</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>未適用</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>未設定</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n 件オン</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>VPN 設定</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>マルチホップ</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>追加のサーバーで出口ノードから本当の IP を隠します。速度は落ちますが、よりプライベートです</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>サイトのアドレスを調べるサーバー</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>コンテンツフィルター</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>広告、マルウェア、ギャンブル、アダルトサイト</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN を使うアプリ</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN を経由しないサイト</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>ストレージを最適化しています...&lt;br&gt;しばらくお待ちください...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>セキュアモードが有効です。</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>取引 </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> が承認されました。</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> は承認されませんでした。</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>取引を承認待ちに送信しました。</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>ウォレットのガイドを用意しています。</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>マイニングについて学ぶ。</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>接続中のピアがありません：残高はネットワークを待っています。</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>チェーンを同期中です：残高はその後に表示されます。</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>マイニングを停止</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>マイニングを開始</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>入金</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>アドレスをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>ウォレット名を変更</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>アドレスをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>ウォレット名を変更</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>ウォレット</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>ウォレット名は保存されませんでした：まだネットワークに接続していません。</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>マイニング報酬として %1 KELT を受け取りました</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>ミントされた %1 KELT を受け取りました</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>ユーザー %2 から %1 KELT を受け取りました</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>ユーザー %2 に %1 KELT を送りました</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>%1 KELT を受け取りました</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>本当のプライバシーを
体験しよう</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>従来の VPN は信頼を求めます。私たちはその必要をなくします。ログなし、中央サーバーなし、すべてのユーザーがノードです。</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>分散型で完全に匿名</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>ログなし、中央サーバーなし</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>地域の制限なく自由に閲覧</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>どこからでもあらゆるサイトへ</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>オールインワンのプライバシー</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN、安全なストレージ、プライベートメッセージ</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>すでにプロファイルを持っています</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>マイウォレットに戻る</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>同じウォレットに送金しようとしています</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>支払いの確認</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>出金先</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>ウォレットアドレスではありません</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>受取額</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>ネットワーク手数料</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>ウォレットを同期しています — 残高が最新になると送金できます</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>送金元のウォレットを選んでください</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>ウォレットにある金額を入力してください</translation>
    </message>
</context>
</TS>
