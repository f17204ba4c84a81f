<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>由 Ostrel 提供支持</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>第三方许可证</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>用户名已删除</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>用户名已保存</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>更改用户名</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>此名称是公开的：其他人通过它找到您，并且它在整个网络中是唯一的。您以后可以更改。</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 到 30 个字符 · 拉丁字母、数字、点和下划线 · 至少两个字母 · 不能以数字、点或下划线开头</translation>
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
        <translation>新文件夹</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>上传文件</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>新文件夹</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>上传文件</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>广告 ID 为空（调试版本、尚未获取或被用户限制）</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>AppsFlyer ID 为空（调试版本或 SDK 未启动）</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>暂无归因（调试版本，或 SDK 尚未上报）</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>全部数据已复制到剪贴板</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>没有 AIO 数据</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>归因</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>广告 ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>AppsFlyer ID</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>安装来源</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>AIO 转化</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>返回我的钱包</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>预估余额</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>当前余额</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>正在挖矿</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>停止挖矿</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>开始挖矿</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>在自动登录时和导出配置文件前询问</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>这会保护已保存在此设备上的会话：应用在自动为您登录和提供配置文件副本前，会要求验证指纹或面容。</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>它不能代替密码，本身也不会加密任何内容——手动登录仍和以前一样可用。</translation>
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
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>已用 /</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录名</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>快速连接</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>广告拦截已开启</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>无法连接：Tarvel VPN 服务未运行。</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN 已断开。VPN 服务意外停止。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>无法启动本地过滤器</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>VPN 连接已断开：其链路已无法访问互联网。</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>VPN 连接已断开：VPN 服务已停止。</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>VPN 连接已断开：其链路没有互联网。</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>VPN 连接已结束：太长时间没有流量。</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>无法恢复 VPN 连接：其链路没有互联网。</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>在您重新连接或断开连接之前，您的流量将保持阻止。</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>在您重新连接之前，您的流量不受保护。</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN 已连接</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN 未连接</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>拦截广告</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>隐藏应用和网站中的大部分广告</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite 拦截包括 Google 在内的大型广告网络。Pro 还会拦截长尾广告、跟踪器和隐藏的分析服务</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>拦截恶意软件和网络钓鱼</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>保护您免受窃取密码和钱财的诈骗和病毒网站侵害</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite 覆盖早已知晓的威胁。Pro 每日更新，能在新的诈骗网站扩散前将其拦截</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>拦截赌博</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>拦截赌场和博彩网站</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>拦截成人网站</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>隐藏成人网站。适合家庭设备</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite 覆盖知名网站。Pro 还能拦截 Lite 遗漏的镜像站点和长尾网站</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>VPN 连接时，在所有应用中拦截不需要的内容。Lite 列表即时生效、毫无察觉；Pro 列表拦截更多内容，连接稍慢</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>重新连接后更改生效</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Pro 列表包含数十万个域名——连接稍慢，应用占用的资源也更多</translation>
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
        <translation>如果某个网站无法正常使用，请将其过滤器切回 Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>随机连接</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>任意可用节点</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>个节点</translation>
    </message>
    <message>
        <source>node</source>
        <translation>个节点</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新文件夹</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>未命名文件夹</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>此代币名称或符号已被保留</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>不允许使用此代币名称或符号</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>设置代币名称</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>设置代币符号</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>设置代币数量</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>管理地址</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>生成颜色</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>生成代币</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>无法创建钱包。</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>创建新钱包</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>钱包名称</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>钱包币种</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>当前登录名或密码错误</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>登录名和密码已更改</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>登录名和密码</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>它们不会保存在任何地方：它们就是加密您配置文件的密钥。更改后会在此设备上重新加密配置文件。</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>当前登录名</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>新登录名</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>再次输入新密码</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>您导出的 HEX 将会改变</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>更改后请重新导出。您的助记词保持不变。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>确定要删除此文件夹吗？</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>断开配置文件</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>此操作只会从本设备移除配置文件。配置文件本身不会被删除：它存在于网络中，您可以在任何设备上使用助记词、文件或 HEX 重新登录。</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>已发布到网络的记录会一直保留——分布式账本没有可以撤回它们的所有者。</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>请保管好您的助记词、文件或 HEX：这份副本是您重新登录的方式。没有它，就无法回到此配置文件。</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>在此设备上断开</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>返回我的钱包</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>地址已复制到剪贴板</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>无法准备图片</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>全屏显示</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>请求金额（可选）</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>充值地址</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>分享地址</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>地址图片已就绪。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>图片已复制到剪贴板</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>无法保存图片</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>开发者菜单</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>用于测试的开关和界面。它们会改变应用的行为——如果您不清楚其作用，请不要改动。</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>启用 Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>将崩溃和错误报告发送到问题跟踪系统</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>此节点当前正在通信的对等节点</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>在应用内查看本次运行的日志</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>选择一次运行并分享其日志文件</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>归因</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>此安装报告的来源</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>内容过滤器</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>哪些拦截列表到达了隧道，以及何时到达</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>删除配置文件和全部用户数据</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>清除此设备上的所有配置文件并关闭应用</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>开发者菜单</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>启用 Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>导出日志</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>正在等待网络连接</translation>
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
        <translation>个文件</translation>
    </message>
    <message>
        <source>files</source>
        <translation>个文件</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>无法删除文件</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>尚无对等节点。“位置”页面说明了如何加入网络。</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>未找到文件</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>导出路径无效</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>可用空间不足，无法导出文件</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>无法导出文件</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>指定路径下已存在该文件</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>文件已导出</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>所有者无效</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>未找到上级文件夹</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>上级项目不是文件夹</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>文件夹名称无效</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>无法删除文件夹</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>请输入 DNS 地址</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>此 DNS 服务器无响应</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>自定义 DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>DNS 地址，例如</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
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
        <translation>DNS 服务器将网站名称转换为地址。查询始终留在隧道内；带过滤功能的服务器还会在所有应用中拦截恶意软件或成人内容</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>您自己的服务器</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>默认——无需设置</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>将文件拖放到此处上传</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>文件夹为空</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>存储空间为空</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>添加您的第一个文件</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>您的 IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>短语</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>已复制恢复短语</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>已复制 HEX</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>配置文件已导出。</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>为配置文件选择文件夹</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>保存到此处</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>导出为文件</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>导出为 HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>导出为短语</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>一个加密文件。任何同时持有它和您凭据的人都可以以您的身份登录。</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>一行文本，用您当前的登录名和密码加密。更改其中任何一项后，这行文本将失效。</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>按顺序排列的 24 个单词。无论密码是什么，它们都能单独恢复配置文件。</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>与您当前的登录名和密码绑定。</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>我了解我的钱包数据将使用我的登录名和密码安全加密。</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>我了解如果丢失恢复文件，我将永久失去对钱包和资金的访问权限。</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>我了解如果丢失恢复%1，我将永久失去对钱包和资金的访问权限。</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>我了解绝不能与任何人分享我的恢复%1</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>复制恢复%1</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>短语</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>未找到文件</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>任何持有您配置文件副本的人都可以以您的身份登录。请将其保存在只有您能访问的地方。</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>作为文件</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>一个加密的 .profile 文件，请妥善保管</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>作为短语</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>需要写下的 24 个单词。更改密码后仍然有效</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>作为 HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>与当前登录名和密码绑定的一行文本</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>确认导出</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>为了安全使用钱包并更方便地恢复，请导出配置文件并保存在可靠的地方：</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>导出配置文件...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>跳过&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>保存一份可用于恢复此配置文件的副本</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>他人用来找到您的公开名称</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>登录名和密码</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>更改用于加密配置文件的组合</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>在此设备上退出登录，配置文件保留</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>断开配置文件</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>仅从此设备删除其密钥</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>文件已加密</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>文件已解密</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>保密协议 2025</translation>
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
        <translation>可用空间不足，无法上传文件</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>名称重复</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>尚未下载任何内容</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>尚未下载</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>下载于 %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>检查于 %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>内容过滤器</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>磁盘上的列表</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>已配置的列表</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>未启用任何过滤器</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>强制更新</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>已创建文件夹：</translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>文件夹已删除</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>导出为短语</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>导出为 HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>导出为文件</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>流量已阻止：VPN 连接已断开</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>隐藏挖矿奖励</translation>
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
        <translation>配置文件档案</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>助记词</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>无法验证短语</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX、登录名或密码错误</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>短语错误</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>返回登录</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>恢复您的配置文件</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>设置您的凭据</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>选择您保存配置文件的方式</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>这是此设备的新凭据</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>请输入此文件的登录名和密码</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>粘贴您从此配置文件导出的 HEX</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>选择您导出的 .profile 文件</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>按顺序输入全部 24 个单词</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>您记下的 24 个单词</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>您导出的文本，由登录名和密码保护</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>从应用导出的 .profile 文件</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1/24 个单词</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>输入 HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>选择要导入的配置文件</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>选择文件...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>恢复配置文件</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>读取密钥失败：%1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>写入密钥失败：%1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>删除密钥失败：%1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>第三方许可证</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>可用存储空间不足。
只能启用轻量模式</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>更改将在重启后生效</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>轻量链</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>可用存储空间</translation>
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
        <translation>正在加载存储...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>本地广告拦截器</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>广告拦截 Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>本地过滤未配置：没有可加载的过滤列表。</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>本地，您的位置</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>未配置</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>选择连接区域</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>本地，您的位置</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>选择连接区域</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>选择一个国家，我们将为您连接该国的服务器</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>尚无 VPN 节点提供国家。</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>选择连接区域</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>尚无 VPN 节点提供国家。</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>点按文件即可分享</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>未找到日志</translation>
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
        <translation>此搜索耗时过长</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>较早的行已从此视图中移除；日志文件仍保留着它们。</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>搜索日志...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>日志：文本已复制。</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>日志：函数已复制。</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>邮箱或密码错误</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>您输入的邮箱或密码不正确。请核对凭据后重试。</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>未找到配置文件</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>未找到匹配的配置文件。</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>确认登录</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>下次使用时允许自动登录？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>正在转换文件…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>启用此选项后，应用会记住您的登录凭据，并在下次打开时自动为您登录。</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>仅在您信任的私人设备上使用。</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>登录错误</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>生物识别</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>使用%1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>使用生物识别</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>屏幕上显示恢复单词或密钥时，错误报告会暂停</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>未授予所需权限。&lt;br&gt;
            应用无法继续运行，将会关闭。</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>保持 VPN 运行</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android 可能会为了省电而在后台停止 VPN。请允许 Mirelk 不受限制地运行，以保持连接</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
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
        <translation>位置</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk 已在运行。</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>同一时间只能运行一个应用实例。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>挖矿</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>可用存储空间不足。
只能启用轻量模式</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>这将下载完整的链。准备开始挖矿了吗？</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>这将删除已下载的链数据。确定要停止挖矿吗？</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>已开始下载完整链</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>挖矿已停止</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>正在为 Veltrine 生成控制点...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>网络已连接</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>正在连接网络...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
    </message>
    <message>
        <source>active</source>
        <translation>活跃</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>不活跃</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>我的钱包</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>净资产</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>添加新钱包</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>尚无对等节点。要加入网络，请使用一个节点的地址启动 Mirelk：</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>正在与网络同步…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>已充值</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>提现</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>挖矿奖励</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>您没有任何通知</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>地址已复制到剪贴板</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>充值钱包</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>现货钱包</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>VPN 连接失败</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>隐身模式已 </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>点按即可安全&lt;br&gt;连接到 VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>一键保护您的数据</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>检查您是否已安全连接&lt;br&gt;随时了解 VPN 保护状态</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>位置选择&lt;br&gt;与连接信息</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>请从可用选项列表中选择一个位置以继续</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>钱包访问</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>追踪您的余额和收益。&lt;br&gt;挖到的一切尽在一处</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>通知与设置</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>在这里管理提醒和偏好设置。&lt;br&gt;一次设置，长久享受。</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>您的剩余存储空间&lt;br&gt;显示在这里</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>按名称搜索文件</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>长按查看选项</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>您的预估余额</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>加密资产的价值&lt;br&gt;不断变化</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>您最近的交易&lt;br&gt;显示在这里</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>点按以创建另一个钱包&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>KELT 余额，切换当前&lt;br&gt;钱包</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>第 </translation>
    </message>
    <message>
        <source> of </source>
        <translation> 步，共 </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>没有连接数据</translation>
    </message>
    <message>
        <source>no</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>连接：</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>第一个：</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>更新连接</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>没有可用的连接</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>只允许使用拉丁字母</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>继续以此身份</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>多个配置文件共用这些凭据。请选择要登录的配置文件。</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>点按任意位置关闭</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>按 Esc 关闭</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>向 Ostrel 钱包充值 KELT</translation>
    </message>
</context>
<context>
    <name>QualitySignal</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Wait — the VPN only runs while the app is open. Quit and your privacy goes too?</source>
        <translation>等等——VPN 只在应用打开时运行。退出后您的隐私保护也会一起失去，确定吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>创建账户即表示
您确认</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>您独自负责维护&lt;br&gt;登录凭据的安全。&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>如果这些凭据丢失，&lt;br&gt;公司无法恢复您账户的访问权限。&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>使用您账户执行的所有操作&lt;br&gt;都将归属于您。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>已复制恢复短语</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>已复制 HEX</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>您的恢复短语</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>这是您独有的 24 个单词的恢复短语，是恢复配置文件访问权限的唯一方式。请写下来并保存在安全的地方——最好离线保存，避免被他人看到。</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>恢复短语</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX 短语（由登录名和密码加密）</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>我了解如果丢失恢复短语，我将永久失去对配置文件和资金的访问权限</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>我了解绝不能与任何人分享我的恢复短语</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>确定要删除此文件吗？</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>请输入钱包名称</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>钱包名称需要更短</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>重命名钱包</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>返回我的钱包</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>正在等待相机权限…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>此设备上未找到相机。</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>相机权限被拒绝。请在系统设置中允许，以便扫描二维码。</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>将相机对准付款二维码</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>选择 Mirelk 数据文件夹</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>请输入完整的文件夹路径，例如 %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>为 Mirelk 数据选择文件夹</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>使用此文件夹</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>请为 Tarvel 数据选择文件夹</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>您的可用存储空间不足 2 GB。&lt;br&gt;要获得全额奖励，需要更多存储空间。&lt;br&gt;否则应用将切换到轻量链模式。</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>暂无翻译</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>确认导出</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>确认关闭生物识别</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>生物识别验证失败，设置未更改</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>此操作只会从本设备删除密钥，配置文件本身会保留。请输入登录名和密码以确认。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>登录名或密码错误</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>无法删除配置文件</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>此操作会删除此设备上的所有配置文件和全部用户数据，然后关闭应用。未导出的配置文件将无法恢复。</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>使用 VPN 的应用</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>绕过 VPN 的网站</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>导出、用户名、凭据</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>多跳、DNS、内容过滤器</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>无需输入密码即可解锁应用</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>显示教程</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>再次浏览应用</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>版本、许可证、链接</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>开发者菜单</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>测试工具</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>数据文件夹</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>配置文件的存储位置</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>数据文件夹已更改。重启 Mirelk 后生效。现有数据不会被移动。</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>已移至账户</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>登录选项</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>欢迎回来</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>创建您的配置文件</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>此设备应如何处理您的会话</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>进入 Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>输入您的信息以开始</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>第一个节点</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>服务器 IP：</translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>IP 地址无效</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>我了解并承担账户安全的责任</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>下次使用时允许自动登录？</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>仅在您信任的设备上使用</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>返回登录？</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>已有账户？</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>没有账户？</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>需要另一个配置文件？</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>开始探索
真正的隐私</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>传统 VPN 要求您信任它们。我们让信任不再必要——无日志、无中央服务器，每位用户都是一个节点。</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>去中心化，真正匿名</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>无日志，无中央服务器</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>自由浏览，不受本地限制</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>随时随地访问任何网站</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>一站式隐私保护</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN、安全存储和私密消息</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>新钱包创建成功</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>文件夹 </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近的文件</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>嘿，来了解安全存储的好处吧！</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>嗨！您可以在这里安全地存储个人文件。</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>这是去中心化存储——比云存储或普通硬盘更安全。</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>上传文件时，文件会被拆分成多个片段。</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>每个片段都会被加密，并发送到网络中的不同节点。</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>需要文件时，会用这些加密片段重新组装。</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>除了您，任何人都无法访问。文件从不存放在同一个地方，也不会完整保存在您的设备上。</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>除了您，没有人知道您存了什么。</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>连我们也看不到内容。一切都直接在您的设备上加密。</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>您可以上传文件、创建文件夹，而无需担心数据安全。</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>非常适合存放文档、媒体文件或任何敏感信息。</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>只需点按&quot;添加文件&quot;或&quot;创建文件夹&quot;，然后上传所需内容。</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>嗨！来看看为什么 Mirelk 比普通 VPN 更好。</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>使用普通 VPN 时，拥有该服务的公司可以看到您的流量。</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>他们能够追踪或存储您的数据。</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk 没有中央服务器。</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>网络由其他用户的设备组成。</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>您的流量会被加密、拆分，并通过不同的设备传输。</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>因此没有人能看到您去了哪里，也无法将这些活动与您联系起来。</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>此外，在 Mirelk 中，从技术上不可能通过您的连接传输非法流量。</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>使用普通 VPN，尤其是免费的 VPN，您的连接可能在您不知情的情况下被他人利用。</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>祝您使用愉快，别忘了开启技术通知，我们保持联系。</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>嗨！这是您的去中心化加密钱包，不与任何个人数据关联。</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>这正是它安全的原因。</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>如果您使用加密货币，可以放心依赖这个方案。</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>它甚至比一般的去中心化钱包更安全。</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>我们的钱包运行在 DFS 和 Ostrel 网络之上。</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>因此您的 IP 地址、位置和其他个人数据都不会与您的交易关联。</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>在这里，您可以存储、接收和发送 KELT 代币及其他加密货币。</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>嗨！如果想赚取收益，您可以运行节点来支持 Ostrel 网络。</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>部分网络流量会经过您的设备。</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>作为回报，您将获得 KELT 代币奖励。</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>这类似比特币挖矿，但无需复杂计算或专用硬件。</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>您只需分享资源，帮助网络运行得更快、发展得更大。</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>如果想进一步了解节点的工作原理以及可以赚多少，请在我们的博客中查看全部详情。</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>正在准备 Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>正在下载 Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>正在从网络接收数据...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>正在等待连接...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>个区段</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>正在检查 Veltrine 的完整性...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>正在为 Veltrine 生成控制点...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>正在下载参与者...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>即将完成...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>个参与者</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;点击&lt;b&gt;确定&lt;/b&gt;打开网站。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;需要更新&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>请从以下位置下载最新版本：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;版本不匹配&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>您的节点版本比对方节点支持的版本更新。请等待该节点更新，或从以下位置使用旧版客户端：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;网络不兼容&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>请从以下位置下载更新后的客户端：</translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>钱包地址为空。</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>币种名称错误。</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>金额为空。</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>钱包地址无效。</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>未找到用户 %1。
请确认用户名正确后重试。</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>没有钱包</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>导入数据为空</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>登录名和密码为空。</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>您输入的用户名或密码不正确。请重试。</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>JSON 数据为空</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>导入错误</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>导入失败：文件访问</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>导入失败：文件内容</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>导入失败：base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>配置文件导入成功！</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>导出失败：</translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>导出失败：文件路径</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>导出失败：文件访问</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>导出失败：文件写入</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>配置文件已成功保存到文件！</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>未选择过滤器</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>正在下载… 磁盘上已有 %1/%2 个列表</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>未找到日志</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>可用空间不足</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>打开多个文件</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>此文件夹为空</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>点按此处</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>点击此处</translation>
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
        <translation>钱包</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>一份报告最多包含 %1 张图片</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>错误报告已发送！#</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>错误：无法保存编辑后的图片</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>输入您的 Tracker API 令牌以发送错误报告。</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>错误跟踪器未配置</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>获取令牌：</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>令牌</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>描述（可选）</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>错误跟踪器未配置</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>一份报告最多包含 %1 张图片</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>有图片大于 %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>服务器响应异常：没有问题 ID</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>最近交易</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>没有交易</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>挖矿奖励</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>铸造</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>转账详情</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>已复制金额</translation>
    </message>
    <message>
        <source>From</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>已复制发送方</translation>
    </message>
    <message>
        <source>To</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>已复制接收方</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>哈希</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>已复制哈希</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>区段</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>已复制区段</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>已复制日期</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>挖矿奖励</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>铸造</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>已批准</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>返回我的钱包</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>交易成功！</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>交易失败！</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;到版本 &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>或从以下位置下载</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>更新应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>用户名必须多于 5 个字符</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>用户名必须少于 30 个字符</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>用户名不能以数字开头</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>用户名只能包含字母、数字、下划线和点</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>用户名不能以下划线或点开头或结尾</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>用户名不能包含连续的下划线或点</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>用户名必须至少包含 2 个字母</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>用户名不能像域名</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>用户名包含禁用词</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>用户名不能包含官方名称或品牌名称</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>该用户名已存在</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>阿布哈兹</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>阿富汗</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>奥兰群岛</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>阿尔巴尼亚</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>阿尔及利亚</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>美属萨摩亚</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>安道尔</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>安哥拉</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>安圭拉</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>安提瓜和巴布达</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>阿根廷</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>亚美尼亚</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>阿鲁巴</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>奥地利</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>阿塞拜疆</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>亚速尔群岛</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>巴哈马</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>巴林</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>巴利阿里群岛</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>孟加拉国</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>巴巴多斯</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>巴斯克地区</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>白俄罗斯</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>比利时</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>伯利兹</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>贝宁</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>百慕大</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>不丹</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>玻利维亚</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>博奈尔、圣尤斯特歇斯和萨巴</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>博奈尔</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>波斯尼亚和黑塞哥维那</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>博茨瓦纳</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>不列颠哥伦比亚</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>英属印度洋领地</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>英属维尔京群岛</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>文莱</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>保加利亚</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>布基纳法索</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>布隆迪</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>柬埔寨</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>喀麦隆</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>加那利群岛</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>佛得角</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>佛得角</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>开曼群岛</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>中非共和国</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>休达</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>乍得</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>智利</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>科科斯群岛</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>科科斯岛</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>哥伦比亚</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>科摩罗</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>库克群岛</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>科西嘉</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>哥斯达黎加</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>克罗地亚</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>古巴</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>库拉索</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>塞浦路斯</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>捷克</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>捷克共和国</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>刚果民主共和国</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>刚果民主共和国</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麦</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>吉布提</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>多米尼克</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>多米尼加共和国</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>东帝汶</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>东帝汶</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>厄瓜多尔</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>萨尔瓦多</translation>
    </message>
    <message>
        <source>England</source>
        <translation>英格兰</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>赤道几内亚</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>厄立特里亚</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>爱沙尼亚</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>埃塞俄比亚</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>欧盟</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>福克兰群岛</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>法罗群岛</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>斐济</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬兰</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>法属波利尼西亚</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>加蓬</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>加拉帕戈斯群岛</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>冈比亚</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>格鲁吉亚</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>加纳</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>直布罗陀</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>希腊</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>格陵兰</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>格林纳达</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>关岛</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>危地马拉</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>根西岛</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>几内亚比绍</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>几内亚比绍</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>几内亚</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>圭亚那</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>海地</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>夏威夷</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>洪都拉斯</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>匈牙利</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>冰岛</translation>
    </message>
    <message>
        <source>India</source>
        <translation>印度</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>印度尼西亚</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>伊朗</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>伊拉克</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>爱尔兰</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>马恩岛</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>意大利</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>科特迪瓦</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>牙买加</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>泽西岛</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>约旦</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>哈萨克斯坦</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>肯尼亚</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>基里巴斯</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>科索沃</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>科威特</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>吉尔吉斯斯坦</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>老挝</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>拉脱维亚</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>黎巴嫩</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>莱索托</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>利比里亚</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>利比亚</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>列支敦士登</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>立陶宛</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>卢森堡</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>澳门</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>马达加斯加</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>马德拉</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>马拉维</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>马来西亚</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>马尔代夫</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>马里</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>马耳他</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>马绍尔群岛</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>马绍尔群岛</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>马提尼克</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>毛里塔尼亚</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>毛里求斯</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>梅利利亚</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>密克罗尼西亚</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>摩尔多瓦</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>摩纳哥</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>蒙古</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>黑山</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>蒙特塞拉特</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>摩洛哥</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>莫桑比克</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>缅甸</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>纳米比亚</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>北约</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>瑙鲁</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>尼泊尔</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>荷兰</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷兰</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>新西兰</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>尼加拉瓜</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>尼日尔</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>尼日利亚</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>纽埃</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>诺福克岛</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>朝鲜</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>北塞浦路斯</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>北马里亚纳群岛</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>北马里亚纳群岛</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>阿曼</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>奥克尼群岛</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>奥塞梯</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>巴基斯坦</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>帕劳</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>巴勒斯坦领土</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>巴勒斯坦</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>巴拿马</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>巴布亚新几内亚</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>巴拉圭</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>秘鲁</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>菲律宾</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>皮特凯恩</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>皮特凯恩群岛</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>波多黎各</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>卡塔尔</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>拉帕努伊</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>北马其顿</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>马其顿共和国</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>刚果共和国</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>罗马尼亚</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>俄罗斯</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>卢旺达</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>萨巴岛</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>西撒哈拉</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>阿拉伯撒哈拉民主共和国</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>萨摩亚</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>圣马力诺</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>圣多美和普林西比</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>圣多美和普林西比</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>撒丁岛</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>沙特阿拉伯</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>苏格兰</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>塞内加尔</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>塞尔维亚</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>塞舌尔</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>塞拉利昂</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>新加坡</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>圣尤斯特歇斯</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>荷属圣马丁</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>斯洛文尼亚</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>所罗门群岛</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>索马里</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>索马里兰</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>南非</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韩国</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>南苏丹</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>斯里兰卡</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>圣巴泰勒米</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>圣巴泰勒米</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>圣卢西亚</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>圣卢西亚</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>圣文森特和格林纳丁斯</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>圣文森特和格林纳丁斯</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>苏丹</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>苏里南</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>斯威士兰</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>斯威士兰</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>瑞士</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>叙利亚</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>塔吉克斯坦</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>坦桑尼亚</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>泰国</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>西藏</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>多哥</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>托克劳</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>汤加</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>德涅斯特河沿岸</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>特立尼达和多巴哥</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>突尼斯</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>土库曼斯坦</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>特克斯和凯科斯群岛</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>特克斯和凯科斯群岛</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>图瓦卢</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>乌干达</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>乌克兰</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>阿拉伯联合酋长国</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>联合国</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>乌拉圭</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>乌兹别克斯坦</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>瓦努阿图</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>梵蒂冈</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>梵蒂冈城</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>委内瑞拉</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>越南</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>美属维尔京群岛</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>维尔京群岛</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>威尔士</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>也门</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>赞比亚</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>津巴布韦</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南极洲</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>圣诞岛</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>法属圭亚那</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>法属南部领地</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>瓜德罗普</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>马约特</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>新喀里多尼亚</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>留尼汪</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>法属圣马丁</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>圣皮埃尔和密克隆</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>瓦利斯和富图纳</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>圣赫勒拿</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>南乔治亚和南桑威奇群岛</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>圣基茨和尼维斯</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>斯瓦尔巴和扬马延</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>美国本土外小岛屿</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>连接已进入最后阶段，现在无法停止。</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>暂时还没有可用的位置，请稍后再试。</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>个节点</translation>
    </message>
    <message>
        <source>node</source>
        <translation>个节点</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>40 秒了解 Mirelk 的增强安全性！</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>在此关闭的应用将不经过 VPN——您的网络服务商可以看到它们的流量。重新连接后生效</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>全部通过 VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>全部直连</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>通过 VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>已绕过</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>输入网站地址，例如 </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>这些网站不经过 VPN，因此您的网络服务商可以看到它们。包括子域名。某些浏览器仍可能通过 VPN 发送网站流量。重新连接后生效</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>未应用</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>未配置</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n 项已开启</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>VPN 设置</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>多跳</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>额外的服务器会向出口节点隐藏您的真实 IP。速度较慢，但更私密</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>由哪台服务器查询网站地址</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>内容过滤器</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>广告、恶意软件、赌博、成人网站</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>使用 VPN 的应用</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>绕过 VPN 的网站</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>正在优化存储...&lt;br&gt;请稍候...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>安全模式已开启。</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>交易 </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> 已批准。</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> 未被批准。</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>交易已发送，等待批准。</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>嘘，我们为您准备了钱包指南。</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>了解挖矿。</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>没有已连接的节点：余额正在等待网络。</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>正在同步链：余额稍后显示。</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>停止挖矿</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>开始挖矿</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>提现</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>充值</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>地址已复制到剪贴板</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>重命名钱包</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>地址已复制到剪贴板</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>重命名钱包</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>钱包</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>钱包名称未保存：尚未连接到网络。</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>您已收到 %1 KELT 挖矿奖励</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>您已收到 %1 个铸造的 KELT</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>您已收到用户 %2 发送的 %1 KELT</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>您已向用户 %2 发送 %1 KELT</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>您已收到 %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>开始探索
真正的隐私</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>传统 VPN 要求您信任它们。我们让信任不再必要——无日志、无中央服务器，每位用户都是一个节点。</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>去中心化，真正匿名</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>无日志，无中央服务器</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>自由浏览，不受本地限制</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>随时随地访问任何网站</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>一站式隐私保护</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN、安全存储和私密消息</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>我已有配置文件</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>返回我的钱包</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>您正在尝试向同一个钱包转账</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>确认付款</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>提现到</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>不是钱包地址</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>到账金额</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>正在同步钱包——余额更新后即可发送</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>选择要从中发送的钱包</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>请输入钱包中持有的金额</translation>
    </message>
</context>
</TS>
