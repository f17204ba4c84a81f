<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Powered by Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>타사 라이선스</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>사용자 이름을 제거했습니다</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>사용자 이름을 저장했습니다</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>사용자 이름 변경</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>이 이름은 공개됩니다. 다른 사람이 이 이름으로 나를 찾으며, 전체 네트워크에서 고유합니다. 나중에 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6~30자 · 라틴 문자, 숫자, 점, 밑줄 · 문자 2개 이상 · 숫자, 점, 밑줄로 시작할 수 없음</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>파일 업로드</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>파일 업로드</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>광고 ID가 비어 있습니다(디버그 빌드, 아직 가져오지 않음 또는 사용자가 제한함)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>AppsFlyer ID가 비어 있습니다(디버그 빌드 또는 SDK 미시작)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>아직 어트리뷰션이 없습니다(디버그 빌드 또는 SDK가 아직 보고하지 않음)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>전체 데이터가 클립보드에 복사됨</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>AIO 데이터 없음</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>어트리뷰션</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>광고 ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>AppsFlyer ID</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>설치 출처</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>AIO 전환</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>내 지갑으로 돌아가기</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>예상 잔액</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>현재 잔액</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>채굴 중</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>채굴 중지</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>채굴 시작</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>자동 로그인 시와 프로필 내보내기 전에 요청</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>이 기기에 이미 저장된 세션을 보호합니다. 앱이 자동으로 로그인하기 전과 프로필 사본을 내주기 전에 지문이나 얼굴 인증을 요청합니다.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>비밀번호를 대신하지 않으며 자체적으로 아무것도 암호화하지 않습니다 — 직접 로그인은 이전처럼 작동합니다.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>사용 /</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인 이름</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>빠른 연결</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>광고 차단 사용 중</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>연결할 수 없음: Tarvel VPN 서비스가 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN 연결이 끊겼습니다. VPN 서비스가 예기치 않게 중지되었습니다.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>로컬 필터를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>VPN 연결이 끊겼습니다: 체인이 더 이상 인터넷에 닿지 않습니다.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>VPN 연결이 끊겼습니다: VPN 서비스가 중지되었습니다.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>VPN 연결이 끊겼습니다: 체인을 통한 인터넷이 없습니다.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>VPN 연결이 종료되었습니다: 너무 오랫동안 트래픽이 없었습니다.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>VPN 연결을 복원할 수 없습니다: 체인을 통한 인터넷이 없습니다.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>다시 연결하거나 연결을 끊을 때까지 트래픽이 차단된 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>다시 연결할 때까지 트래픽이 보호되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN 연결됨</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN 연결 안 됨</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>광고 차단</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>앱과 웹사이트의 광고를 대부분 숨깁니다</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite는 Google을 포함한 대형 광고 네트워크를 막습니다. Pro는 롱테일과 추적기, 숨은 분석 도구까지 차단합니다</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>악성코드 및 피싱 차단</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>비밀번호와 돈을 훔치는 사기·바이러스 사이트로부터 보호합니다</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite는 오래전부터 알려진 위협을 다룹니다. Pro는 매일 업데이트되어 새 사기 사이트가 퍼지기 전에 잡아냅니다</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>도박 차단</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>카지노와 베팅 사이트를 차단합니다</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>성인 사이트 차단</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>성인 웹사이트를 숨깁니다. 가족용 기기에 유용합니다</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite는 잘 알려진 사이트를 다룹니다. Pro는 Lite가 놓치는 미러 사이트와 롱테일까지 잡아냅니다</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>VPN이 연결된 동안 모든 앱에서 원치 않는 콘텐츠를 차단합니다. Lite 목록은 즉시 적용되고 티가 나지 않으며, Pro 목록은 훨씬 많이 차단하고 연결이 조금 더 걸립니다</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>구성되지 않음</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>변경 사항은 다시 연결한 후 적용됩니다</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Pro 목록에는 수십만 개의 도메인이 있어 연결이 조금 더 오래 걸리고 앱이 자원을 더 사용합니다</translation>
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
        <translation>사이트가 제대로 동작하지 않으면 해당 필터를 Lite로 되돌리세요</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>무작위 연결</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>사용 가능한 아무 노드</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>node</source>
        <translation>노드</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>제목 없는 폴더</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>이 토큰 이름 또는 기호는 예약되어 있습니다</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>이 토큰 이름 또는 기호는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>토큰 이름 설정</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>토큰 기호 설정</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>토큰 수량 설정</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>관리 주소</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>색상 생성</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>토큰 생성</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>지갑을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>새 지갑 만들기</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>지갑 이름</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>지갑 코인</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>현재 로그인 이름 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>로그인 이름과 비밀번호가 변경되었습니다</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>로그인 이름과 비밀번호</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>이 정보는 어디에도 저장되지 않습니다. 프로필을 암호화하는 키 그 자체입니다. 변경하면 이 기기에서 프로필이 다시 암호화됩니다.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>현재 로그인 이름</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>새 로그인 이름</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>새 비밀번호 다시 입력</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>내보낸 HEX가 바뀝니다</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>변경 후 다시 내보내세요. 시드 구문은 그대로입니다.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>이 폴더를 삭제할까요?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>프로필 연결 해제</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>이 기기에서만 프로필이 제거됩니다. 프로필 자체는 삭제되지 않습니다. 네트워크에 존재하며 시드 구문, 파일 또는 HEX로 어떤 기기에서든 다시 로그인할 수 있습니다.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>이미 네트워크에 게시된 기록은 그대로 남습니다 — 분산 원장에는 이를 철회할 수 있는 소유자가 없습니다.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>시드 구문, 파일 또는 HEX를 보관하세요. 그 사본으로 다시 로그인합니다. 사본이 없으면 이 프로필로 돌아갈 방법이 없습니다.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>이 기기에서 연결 해제</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>내 지갑으로 돌아가기</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>주소가 클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>이미지를 준비할 수 없습니다</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>전체 화면으로 보기</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>요청 금액(선택 사항)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>입금 주소</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>주소 공유</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>주소 이미지가 준비되었습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>이미지가 클립보드에 복사됨</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>이미지를 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>개발자 메뉴</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>테스트용 스위치와 화면입니다. 앱의 동작을 바꾸므로 무엇을 하는지 모르면 건드리지 마세요.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker 사용</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>충돌 및 버그 보고서를 이슈 트래커로 보내기</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>이 노드가 지금 통신 중인 피어</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>현재 실행의 로그를 앱에서 읽기</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>실행을 골라 로그 파일 공유</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>어트리뷰션</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>이 설치가 보고된 출처</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>콘텐츠 필터</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>어떤 차단 목록이 언제 터널에 도달했는지</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>프로필과 모든 사용자 데이터 제거</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>이 기기의 모든 프로필을 지우고 앱을 닫습니다</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>개발자 메뉴</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker 사용</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>로그 내보내기</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>네트워크 연결을 기다리는 중</translation>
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
        <translation>파일</translation>
    </message>
    <message>
        <source>files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>파일을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>아직 피어가 없습니다. 네트워크 참여 방법은 위치 페이지에 있습니다.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>잘못된 내보내기 경로</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>파일을 내보낼 여유 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>파일을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>지정한 경로에 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>파일을 내보냈습니다</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>잘못된 소유자</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>상위 폴더를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>상위 항목이 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>잘못된 폴더 이름</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>폴더를 삭제하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>DNS 주소를 입력하세요</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>이 DNS 서버가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>사용자 지정 DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>DNS 주소, 예:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>DNS 서버는 사이트 이름을 주소로 바꿉니다. 조회는 터널 안에 머물며, 필터링 서버는 모든 앱에서 악성코드나 성인 콘텐츠도 차단합니다</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>내 서버</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>기본값 — 설정 필요 없음</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>업로드할 파일을 여기에 놓으세요</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>결과가 없습니다</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>폴더가 비어 있습니다</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>저장소가 비어 있습니다</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>첫 파일을 추가하세요</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>내 IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>구문</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>복구 구문이 복사되었습니다</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX가 복사되었습니다</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>프로필을 내보냈습니다.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>프로필 파일을 저장할 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>여기에 저장</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>파일로 내보내기</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX로 내보내기</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>구문으로 내보내기</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>암호화된 파일입니다. 이 파일과 자격 증명을 가진 사람은 누구나 당신으로 로그인할 수 있습니다.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>현재 로그인 이름과 비밀번호로 암호화된 한 줄입니다. 둘 중 하나를 바꾸면 이 줄은 더 이상 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>순서대로 된 24개 단어입니다. 비밀번호와 상관없이 이것만으로 프로필을 복원합니다.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>현재 로그인 이름과 비밀번호에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>변경하기</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>내 지갑 데이터가 로그인 이름과 비밀번호로 안전하게 암호화된다는 것을 이해합니다.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>복구 파일을 잃어버리면 지갑과 자금에 영구적으로 접근할 수 없게 된다는 것을 이해합니다.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>복구 %1을(를) 잃어버리면 지갑과 자금에 영구적으로 접근할 수 없게 된다는 것을 이해합니다.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>복구 %1을(를) 누구와도 공유해서는 안 된다는 것을 이해합니다</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>복구 %1 복사</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>구문</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>프로필 사본이 있으면 누구나 나로 로그인할 수 있습니다. 나만 접근할 수 있는 곳에 보관하세요.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>파일로</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>안전한 곳에 보관하는 암호화된 .profile 파일</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>구문으로</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>적어 둘 24개 단어. 비밀번호를 바꿔도 유효합니다</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>HEX로</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>현재 로그인 이름과 비밀번호에 연결된 한 줄</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>내보내기 확인</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>지갑을 안전하게 사용하고 쉽게 복원할 수 있도록 프로필을 내보내 믿을 수 있는 곳에 보관하세요:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>프로필 내보내기...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>건너뛰기&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>이 프로필을 복원할 수 있는 사본 저장</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>다른 사람이 나를 찾는 공개 이름</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>로그인 이름과 비밀번호</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>프로필을 암호화하는 조합 변경</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>이 기기에서 로그아웃, 프로필은 유지</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>프로필 연결 해제</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>이 기기에서만 키 제거</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>파일 암호화됨</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>파일 복호화됨</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>비밀유지계약서 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2.1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>5월 20일 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>파일을 업로드할 여유 공간이 부족합니다</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>중복된 이름</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>아직 다운로드한 것이 없습니다</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>업데이트 %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>아직 다운로드하지 않음</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>다운로드 %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>확인 %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>콘텐츠 필터</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>디스크의 목록</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>구성된 목록</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>활성화된 필터가 없습니다</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>강제 업데이트</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>폴더를 만들었습니다: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>폴더를 삭제했습니다</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>구문으로 내보내기</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX로 내보내기</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>파일로 내보내기</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>트래픽 차단됨: VPN 연결이 끊겼습니다</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>채굴 보상 숨기기</translation>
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
        <translation>프로필 파일</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>시드 구문</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>구문을 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, 로그인 이름 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>구문이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>프로필 복원</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>자격 증명 설정</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>프로필을 저장한 방법을 선택하세요</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>이 기기용 새 자격 증명입니다</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>이 파일의 로그인 이름과 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>이 프로필에서 내보낸 HEX를 붙여 넣으세요</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>내보낸 .profile 파일을 선택하세요</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>24개 단어를 모두 순서대로 입력하세요</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>적어 둔 24개 단어</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>내보낸 텍스트, 로그인 이름과 비밀번호로 잠김</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>앱에서 내보낸 .profile 파일</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>24개 중 %1개 단어</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>HEX 입력</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>가져올 프로필 파일 선택</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>파일 선택...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>프로필 복원</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>키 읽기 실패: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>키 쓰기 실패: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>키 삭제 실패: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>타사 라이선스</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>저장 공간이 부족합니다.
라이트 모드만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>변경 사항은 다시 시작한 후 적용됩니다</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>라이트 체인</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>사용 가능한 저장 공간</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>저장소를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>로컬 광고 차단기</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>광고 차단 Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>로컬 필터링이 구성되지 않았습니다: 불러올 필터 목록이 없습니다.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>로컬, 현재 위치</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>구성되지 않음</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>연결할 지역 선택</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>로컬, 현재 위치</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>연결할 지역 선택</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>국가를 선택하면 그 국가의 서버에 연결해 드립니다</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>아직 국가를 제공하는 VPN 노드가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>연결할 지역 선택</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>아직 국가를 제공하는 VPN 노드가 없습니다.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>파일을 탭하여 공유</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>로그를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>최신</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>이 검색은 시간이 너무 오래 걸립니다</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>오래된 줄은 이 보기에서 제거되었습니다. 로그 파일에는 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>로그 검색...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>로그: 텍스트를 복사했습니다.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>로그: 함수를 복사했습니다.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>이메일 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>입력한 이메일 또는 비밀번호가 올바르지 않습니다. 자격 증명을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>프로필을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>일치하는 프로필을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>로그인 확인</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>다음에 자동으로 로그인할까요?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>파일을 변환하는 중…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>이 옵션을 켜면 앱이 로그인 자격 증명을 기억하고 다음에 열 때 자동으로 로그인합니다.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>신뢰할 수 있는 개인 기기에서만 사용하세요.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>로그인 오류</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>생체 인식</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>생체 인식 사용</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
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
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>복구 단어나 키가 화면에 표시되는 동안에는 버그 보고가 일시 중지됩니다</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>정말 종료할까요?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>필요한 권한에 대한 접근이 허용되지 않았습니다.&lt;br&gt;
            앱을 계속할 수 없어 종료합니다.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>VPN 계속 실행</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android는 배터리를 아끼려고 백그라운드에서 VPN을 중지할 수 있습니다. 연결을 유지하려면 Mirelk가 제한 없이 실행되도록 허용하세요</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>다시 묻지 않기</translation>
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
        <translation>위치</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>지갑</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>앱은 한 번에 하나만 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>채굴</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>저장 공간이 부족합니다.
라이트 모드만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>전체 체인을 다운로드합니다. 채굴을 시작할까요?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>다운로드한 체인 데이터를 삭제합니다. 채굴을 중지할까요?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>전체 체인 다운로드 시작됨</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>채굴 중지됨</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine용 컨트롤을 생성하는 중...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>네트워크 활성</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>네트워크에 연결하는 중...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>네트워크 </translation>
    </message>
    <message>
        <source>active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>비활성</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>내 지갑</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>순자산</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>새 지갑 추가</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>이름 없음</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>아직 피어가 없습니다. 네트워크에 참여하려면 노드 주소를 지정해 Mirelk를 시작하세요:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>네트워크와 동기화하는 중…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>입금됨</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>출금</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>채굴 보상</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>알림이 없습니다</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>주소가 클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>입금 지갑</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>현물 지갑</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>VPN 연결 실패</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>스텔스 모드가 </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>켜졌습니다</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>꺼졌습니다</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>탭하여 VPN에&lt;br&gt;안전하게 연결</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>한 번의 클릭으로 데이터 보호</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>연결 상태</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>안전하게 연결되어 있는지&lt;br&gt;확인하세요. VPN 보호 상태를 늘 파악하세요</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>위치 선택&lt;br&gt;및 연결 정보</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>계속하려면 사용 가능한 옵션 목록에서 위치를 선택하세요</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>지갑 접근</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>잔액과 수익을 확인하세요.&lt;br&gt;채굴한 모든 것을 한곳에서</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>알림 및 설정</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>여기에서 알림과 환경설정을 관리하세요.&lt;br&gt;한 번 설정하면 계속 편하게.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>남은 저장 공간이&lt;br&gt;여기에 표시됩니다</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>이름으로 파일 검색</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>길게 눌러 옵션 보기</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>예상 잔액</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>암호화폐 자산의 가치는&lt;br&gt;계속 변합니다</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>최근 거래가&lt;br&gt;여기에 표시됩니다</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>탭하여 다른 지갑 만들기&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>KELT 잔액, 활성&lt;br&gt;지갑 변경</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>단계 </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>연결 데이터 없음</translation>
    </message>
    <message>
        <source>no</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>연결:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>첫 번째:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>연결 업데이트</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>사용 가능한 연결 없음</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>라틴 문자만 사용할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>갤러리</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>다음으로 계속</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>여러 프로필이 이 자격 증명을 함께 사용합니다. 로그인할 프로필을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>아무 곳이나 탭하여 닫기</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Esc를 눌러 닫기</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Ostrel 지갑에 KELT 입금</translation>
    </message>
</context>
<context>
    <name>QualitySignal</name>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Wait — the VPN only runs while the app is open. Quit and your privacy goes too?</source>
        <translation>잠깐만요 — VPN은 앱이 열려 있는 동안에만 작동합니다. 종료하고 프라이버시도 포기할까요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>계정을 만들면
다음 사항에 동의하게 됩니다</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>로그인 자격 증명의 보안 유지는&lt;br&gt;전적으로 본인의 책임입니다.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>자격 증명을 잃어버리면 회사는&lt;br&gt;계정 접근을 복구할 수 없습니다.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>계정으로 수행된 모든 작업은&lt;br&gt;본인이 한 것으로 간주됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>복구 구문이 복사되었습니다</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX가 복사되었습니다</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>내 복구 구문</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>이것은 당신만의 24단어 복구 구문입니다. 프로필 접근을 복구하는 유일한 방법입니다. 적어 두고 안전한 곳에 보관하세요. 가능하면 오프라인으로, 남의 눈에 띄지 않게 보관하세요.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>복구 구문</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX 구문(로그인 이름과 비밀번호로 암호화됨)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>복구 구문을 잃어버리면 프로필과 자금에 영구적으로 접근할 수 없게 된다는 것을 이해합니다</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>복구 구문을 누구와도 공유해서는 안 된다는 것을 이해합니다</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>이 파일을 삭제할까요?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>지갑 이름을 입력하세요</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>지갑 이름은 더 짧아야 합니다</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>지갑 이름 변경</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>내 지갑으로 돌아가기</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>카메라 접근을 기다리는 중…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>이 기기에서 카메라를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>카메라 접근이 거부되었습니다. 코드를 스캔하려면 시스템 설정에서 허용하세요.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>결제 QR 코드에 카메라를 맞추세요</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Mirelk 데이터 폴더 선택</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>전체 폴더 경로를 입력하세요(예: %1)</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Mirelk 데이터용 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>이 폴더 사용</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Tarvel 데이터용 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>보냄</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>남은 여유 저장 공간이 2 GB 미만입니다.&lt;br&gt;보상을 모두 받으려면 저장 공간이 더 필요합니다.&lt;br&gt;그렇지 않으면 앱이 라이트 체인 모드로 전환됩니다.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>이 메시지를 다시 표시하지 않기</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>번역을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>언어가 변경되었습니다</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>내보내기 확인</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>생체 인식 끄기 확인</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>생체 인증에 실패했습니다. 설정이 변경되지 않았습니다</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>이 기기에서만 키가 제거됩니다. 프로필 자체는 남습니다. 확인하려면 로그인 이름과 비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>로그인 이름 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>프로필을 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>정말 로그아웃할까요?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>이 기기의 모든 프로필과 사용자 데이터를 삭제한 다음 앱을 닫습니다. 내보내지 않은 프로필은 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN을 사용하는 앱</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN을 우회하는 사이트</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>내보내기, 사용자 이름, 자격 증명</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>멀티홉, DNS, 콘텐츠 필터</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>비밀번호 입력 없이 앱 잠금 해제</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>튜토리얼 보기</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>앱 둘러보기 다시 하기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>버전, 라이선스, 링크</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>개발자 메뉴</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>테스트 도구</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>데이터 폴더</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>프로필이 저장된 위치</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>데이터 폴더가 변경되었습니다. 적용하려면 Mirelk를 다시 시작하세요. 기존 데이터는 옮겨지지 않습니다.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>계정으로 이동됨</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>로그인 옵션</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>다시 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>프로필 만들기</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>이 기기가 세션을 다루는 방식</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Mirelk에 들어가 볼까요</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>시작하려면 정보를 입력하세요</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>첫 번째 노드</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>서버 IP: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>잘못된 IP 주소</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>계정 보안에 대한 책임을 이해하고 받아들입니다</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>다음에 자동으로 로그인할까요?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>신뢰하는 기기에서만 사용하세요</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>로그인으로 돌아갈까요?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>이미 계정이 있나요?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>계정이 없나요?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>계정 만들기</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>다른 프로필이 필요하세요?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>진정한 프라이버시를
탐험하세요</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>기존 VPN은 신뢰를 요구합니다. 우리는 그럴 필요를 없앱니다. 로그도, 중앙 서버도 없고, 모든 사용자가 노드입니다.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>탈중앙화, 진정한 익명성</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>로그 없음, 중앙 서버 없음</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>지역 제한 없이 자유롭게 탐색</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>어디서나 모든 사이트에 접속</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>올인원 프라이버시</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, 안전한 저장소, 비공개 메시지</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>새 지갑을 만들었습니다</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>폴더 </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>최근 파일</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>안전한 저장소의 장점을 알아보세요!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>안녕하세요! 여기에서 개인 파일을 안전하게 보관할 수 있습니다.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>탈중앙화 저장소라서 클라우드 저장소나 일반 하드 드라이브보다 더 안전합니다.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>파일을 업로드하면 여러 조각으로 나뉩니다.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>각 조각은 암호화되어 네트워크의 여러 노드로 전송됩니다.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>파일이 필요하면 암호화된 조각들로 다시 조립됩니다.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>당신 외에는 아무도 접근할 수 없습니다. 파일은 한곳에 저장되지 않으며 기기에 통째로 보관되지도 않습니다.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>무엇을 보관하는지는 당신만 압니다.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>저희조차 내용을 볼 수 없습니다. 모든 것이 기기에서 바로 암호화됩니다.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>데이터 보안 걱정 없이 파일을 업로드하고 폴더를 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>문서, 미디어 파일, 민감한 정보를 보관하기에 편리합니다.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>&quot;파일 추가&quot; 또는 &quot;폴더 만들기&quot;를 탭하고 필요한 것을 업로드하세요.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>안녕하세요! Mirelk가 일반 VPN보다 나은 이유를 알아보세요.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>일반 VPN에서는 서비스를 소유한 회사가 당신의 트래픽을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>그 회사는 당신의 데이터를 추적하거나 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk에는 중앙 서버가 없습니다.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>네트워크는 다른 사용자의 기기로 이루어져 있습니다.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>트래픽은 암호화되고 나뉘어 여러 기기를 거쳐 전달됩니다.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>그래서 아무도 당신이 어디에 가는지 보거나 그 활동을 당신과 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>게다가 Mirelk에서는 당신의 연결을 통해 불법 트래픽을 보내는 것이 기술적으로 불가능합니다.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>일반 VPN, 특히 무료 VPN에서는 당신도 모르게 연결이 다른 사람의 목적으로 사용될 수 있습니다.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>즐겁게 사용하시고, 기술 알림을 켜 두는 것을 잊지 마세요. 계속 연락드릴게요.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>안녕하세요! 이것은 어떤 개인 데이터와도 연결되지 않은 탈중앙화 암호화폐 지갑입니다.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>바로 그 점이 안전한 이유입니다.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>암호화폐를 사용한다면 이 솔루션을 믿고 쓰셔도 됩니다.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>일반적인 탈중앙화 지갑보다도 더 안전합니다.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>저희 지갑은 DFS와 Ostrel 네트워크에서 작동합니다.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>그래서 IP 주소, 위치 등 개인 데이터가 거래와 연결되지 않습니다.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>여기에서 KELT 토큰과 다른 암호화폐를 보관하고 받고 보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>안녕하세요! 수익을 얻고 싶다면 노드를 운영해 Ostrel 네트워크를 지원할 수 있습니다.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>네트워크 트래픽의 일부가 당신의 기기를 거쳐 갑니다.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>그 대가로 KELT 토큰 보상을 받게 됩니다.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>비트코인 채굴과 비슷하지만 복잡한 계산이나 특수한 하드웨어가 필요 없습니다.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>자원을 공유하기만 하면 네트워크가 더 빨라지고 성장하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>노드가 어떻게 작동하고 얼마나 벌 수 있는지 더 알고 싶다면 블로그에서 자세한 내용을 확인하세요.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Veltrine 준비 중...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Veltrine 다운로드 중...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>네트워크에서 데이터를 받는 중...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>연결을 기다리는 중...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Veltrine 무결성 확인 중...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine용 컨트롤을 생성하는 중...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>액터 다운로드 중...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>마무리하는 중...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>액터</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;웹사이트를 열려면 &lt;b&gt;확인&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;업데이트 필요&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>다음에서 최신 버전을 다운로드하세요: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;버전 불일치&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>내 노드 버전이 상대 노드가 지원하는 버전보다 새롭습니다. 노드가 업데이트될 때까지 기다리거나 다음에서 이전 클라이언트 버전을 사용하세요: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;네트워크 호환성 문제&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>다음에서 업데이트된 클라이언트를 다운로드하세요: </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>지갑 주소가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>코인 이름 오류입니다.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>금액이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>지갑 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>사용자 %1을(를) 찾을 수 없습니다.
사용자 이름이 맞는지 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>지갑 없음</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>가져올 데이터가 비어 있습니다</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>로그인 이름과 비밀번호가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>입력한 사용자 이름 또는 비밀번호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>JSON 데이터가 비어 있습니다</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>가져오기 오류</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>가져오기 실패: 파일 접근</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>가져오기 실패: 파일 내용</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>가져오기 실패: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>프로필을 가져왔습니다!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>내보내기 실패: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>내보내기 실패: 파일 경로</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>내보내기 실패: 파일 접근</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>내보내기 실패: 파일 쓰기</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>프로필을 파일에 저장했습니다!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>선택된 필터 없음</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>다운로드 중… 디스크에 %2개 중 %1개 목록</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>로그를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>여유 공간이 부족합니다</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>파일 열기(여러 개)</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>이 폴더는 비어 있습니다</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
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
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>여기를 탭하세요</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>여기를 클릭하세요</translation>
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
        <translation>5월 20일 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>지갑</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>보고서에는 이미지를 최대 %1개까지 넣을 수 있습니다</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>버그 보고서를 보냈습니다! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>오류: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>오류: 편집한 이미지를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>버그 보고서를 보내려면 Tracker API 토큰을 입력하세요.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>버그 트래커가 구성되지 않았습니다</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>토큰 받는 곳:</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>토큰</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>버그 보고</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>설명(선택 사항)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>버그 트래커가 구성되지 않았습니다</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>보고서에는 이미지를 최대 %1개까지 넣을 수 있습니다</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>%1 MiB보다 큰 이미지가 있습니다</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>예상치 못한 서버 응답: 이슈 ID 없음</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>최근 거래</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>거래 없음</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜와 시간</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>채굴 보상</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>발행</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>송금 세부 정보</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>금액 복사됨</translation>
    </message>
    <message>
        <source>From</source>
        <translation>보낸 사람</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>보낸 사람 복사됨</translation>
    </message>
    <message>
        <source>To</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>받는 사람 복사됨</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>해시</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>해시 복사됨</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>섹션 복사됨</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>날짜 복사됨</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>채굴 보상</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>발행</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>승인됨</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>내 지갑으로 돌아가기</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>거래 성공!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>거래 실패!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;버전 &lt;b&gt;%1&lt;/b&gt;(으)로</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>또는 다음에서 다운로드</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>앱 업데이트</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>사용자 이름은 5자보다 길어야 합니다</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>사용자 이름은 30자보다 짧아야 합니다</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>사용자 이름은 숫자로 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>사용자 이름에는 문자, 숫자, 밑줄, 점만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>사용자 이름은 밑줄이나 점으로 시작하거나 끝날 수 없습니다</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>사용자 이름에 밑줄이나 점을 연속으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>사용자 이름에는 문자가 2개 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>사용자 이름은 도메인 이름처럼 보일 수 없습니다</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>사용자 이름에 금지된 단어가 있습니다</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>사용자 이름에는 공식 명칭이나 브랜드 이름을 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>이미 있는 사용자 이름입니다</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>압하지야</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>아프가니스탄</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>올란드 제도</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>알바니아</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>알제리</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>아메리칸사모아</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>안도라</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>앙골라</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>앵귈라</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>앤티가 바부다</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>아르헨티나</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>아르메니아</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>아루바</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>오스트레일리아</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>오스트리아</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>아제르바이잔</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>아조레스 제도</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>바하마</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>바레인</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>발레아레스 제도</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>방글라데시</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>바베이도스</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>바스크 지방</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>벨라루스</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>벨기에</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>벨리즈</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>베냉</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>버뮤다</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>부탄</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>볼리비아</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>보네르, 신트외스타티위스, 사바</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>보네르</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>보스니아 헤르체고비나</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>보츠와나</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>브라질</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>브리티시컬럼비아</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>영국령 인도양 지역</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>영국령 버진아일랜드</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>브루나이</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>불가리아</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>부르키나파소</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>부룬디</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>캄보디아</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>카메룬</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>캐나다</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>카나리아 제도</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>카보베르데</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>카보베르데</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>케이맨 제도</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>중앙아프리카 공화국</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>세우타</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>차드</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>칠레</translation>
    </message>
    <message>
        <source>China</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>코코스 제도</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>코코스섬</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>콜롬비아</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>코모로</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>쿡 제도</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>코르시카</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>코스타리카</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>크로아티아</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>쿠바</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>퀴라소</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>키프로스</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>체코</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>체코 공화국</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>콩고 민주 공화국</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>콩고 민주 공화국</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>덴마크</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>지부티</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>도미니카 연방</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>도미니카 공화국</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>동티모르</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>동티모르</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>에콰도르</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>이집트</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>엘살바도르</translation>
    </message>
    <message>
        <source>England</source>
        <translation>잉글랜드</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>적도 기니</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>에리트레아</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>에스토니아</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>에티오피아</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>유럽 연합</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>포클랜드 제도</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>페로 제도</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>피지</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>핀란드</translation>
    </message>
    <message>
        <source>France</source>
        <translation>프랑스</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>프랑스령 폴리네시아</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>가봉</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>갈라파고스 제도</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>감비아</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>조지아</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>독일</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>가나</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>지브롤터</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>그리스</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>그린란드</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>그레나다</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>괌</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>과테말라</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>건지</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>기니비사우</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>기니비사우</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>기니</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>가이아나</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>아이티</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>하와이</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>온두라스</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>홍콩</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>헝가리</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>아이슬란드</translation>
    </message>
    <message>
        <source>India</source>
        <translation>인도</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>인도네시아</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>이란</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>이라크</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>맨섬</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>이스라엘</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>이탈리아</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>코트디부아르</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>자메이카</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>일본</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>저지</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>요르단</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>카자흐스탄</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>케냐</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>키리바시</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>코소보</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>쿠웨이트</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>키르기스스탄</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>라오스</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>라트비아</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>레바논</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>레소토</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>라이베리아</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>리비아</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>리히텐슈타인</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>리투아니아</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>룩셈부르크</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>마카오</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>마다가스카르</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>마데이라</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>말라위</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>말레이시아</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>몰디브</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>말리</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>몰타</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>마셜 제도</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>마셜 제도</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>마르티니크</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>모리타니</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>모리셔스</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>멜리야</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>멕시코</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>미크로네시아</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>몰도바</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>모나코</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>몽골</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>몬테네그로</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>몬트세랫</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>모로코</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>모잠비크</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>미얀마</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>나미비아</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>NATO</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>나우루</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>네팔</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>네덜란드</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>네덜란드</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>뉴질랜드</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>니카라과</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>니제르</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>나이지리아</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>니우에</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>노퍽섬</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>북한</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>북키프로스</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>북마리아나 제도</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>북마리아나 제도</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>노르웨이</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>오만</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>오크니 제도</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>오세티야</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>파키스탄</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>팔라우</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>팔레스타인 지구</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>팔레스타인</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>파나마</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>파푸아뉴기니</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>파라과이</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>페루</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>필리핀</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>핏케언</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>핏케언 제도</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>폴란드</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>포르투갈</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>푸에르토리코</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>카타르</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>라파누이</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>북마케도니아</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>마케도니아 공화국</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>콩고 공화국</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>루마니아</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>러시아</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>르완다</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>사바섬</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>서사하라</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>사하라 아랍 민주 공화국</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>사모아</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>산마리노</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>상투메 프린시페</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>상투메 프린시페</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>사르데냐</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>사우디아라비아</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>스코틀랜드</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>세네갈</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>세르비아</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>세이셸</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>시에라리온</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>싱가포르</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>신트외스타티위스</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>신트마르턴</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>슬로바키아</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>슬로베니아</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>솔로몬 제도</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>소말리아</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>소말릴란드</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>남아프리카 공화국</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>대한민국</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>남수단</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>스페인</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>스리랑카</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>생바르텔레미</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>생바르텔레미</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>세인트루시아</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>세인트루시아</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>세인트빈센트 그레나딘</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>세인트빈센트 그레나딘</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>수단</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>수리남</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>에스와티니</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>스와질란드</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>스웨덴</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>스위스</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>시리아</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>대만</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>타지키스탄</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>탄자니아</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>태국</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>티베트</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>토고</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>토켈라우</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>통가</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>트란스니스트리아</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>트리니다드 토바고</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>튀니지</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>튀르키예</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>투르크메니스탄</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>터크스 케이커스 제도</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>터크스 케이커스 제도</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>투발루</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>우간다</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>우크라이나</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>아랍에미리트</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>영국</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>국제 연합</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>우루과이</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>우즈베키스탄</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>바누아투</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>바티칸</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>바티칸 시국</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>베네수엘라</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>베트남</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>미국령 버진아일랜드</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>버진아일랜드</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>웨일스</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>예멘</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>잠비아</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>짐바브웨</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>남극</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>크리스마스섬</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>프랑스령 기아나</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>프랑스령 남방 및 남극 지역</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>과들루프</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>마요트</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>뉴칼레도니아</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>레위니옹</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>생마르탱</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>생피에르 미클롱</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>왈리스 푸투나</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>세인트헬레나</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>사우스조지아 사우스샌드위치 제도</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>세인트키츠 네비스</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>스발바르 얀마옌</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>미국령 군소 제도</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>연결이 마지막 단계에 있습니다. 지금은 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>아직 제공되는 위치가 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>node</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Mirelk의 강화된 보안을 40초 만에 알아보세요!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>여기서 끈 앱은 VPN을 거치지 않습니다 — 통신사가 해당 트래픽을 볼 수 있습니다. 다시 연결한 후 적용됩니다</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>앱 검색</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>모두 VPN 사용</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>모두 직접 연결</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>VPN 사용</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>우회</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>사이트 주소를 입력하세요. 예: </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>이 사이트들은 VPN을 거치지 않으므로 통신사가 볼 수 있습니다. 하위 도메인도 포함됩니다. 일부 브라우저는 그래도 VPN을 통해 사이트를 보낼 수 있습니다. 다시 연결한 후 적용됩니다</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>적용 안 됨</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>구성되지 않음</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n개 켜짐</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>VPN 설정</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>멀티홉</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>추가 서버가 출구 노드로부터 실제 IP를 숨깁니다. 더 느리지만 더 비공개적입니다</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>사이트 주소를 조회하는 서버</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>콘텐츠 필터</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>광고, 악성코드, 도박, 성인 사이트</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN을 사용하는 앱</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN을 우회하는 사이트</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>저장소를 최적화하는 중...&lt;br&gt;잠시 기다려 주세요...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>보안 모드가 활성화되어 있습니다.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>거래 </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> 승인됨.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> 승인되지 않음.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>거래를 승인 요청으로 보냈습니다.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>쉿, 지갑 가이드를 준비해 두었어요.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>채굴 알아보기.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>연결된 피어가 없습니다: 잔액이 네트워크를 기다립니다.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>체인을 동기화하는 중입니다: 잔액은 곧 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>채굴 중지</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>채굴 시작</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>출금</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>입금</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>주소가 클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>지갑 이름 변경</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>주소가 클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>지갑 이름 변경</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>지갑</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>지갑 이름이 저장되지 않았습니다: 아직 네트워크에 연결되지 않았습니다.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>채굴 보상으로 %1 KELT를 받았습니다</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>발행된 %1 KELT를 받았습니다</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>사용자 %2에게서 %1 KELT를 받았습니다</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>사용자 %2에게 %1 KELT를 보냈습니다</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>%1 KELT를 받았습니다</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>진정한 프라이버시를
탐험하세요</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>기존 VPN은 신뢰를 요구합니다. 우리는 그럴 필요를 없앱니다. 로그도, 중앙 서버도 없고, 모든 사용자가 노드입니다.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>탈중앙화, 진정한 익명성</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>로그 없음, 중앙 서버 없음</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>지역 제한 없이 자유롭게 탐색</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>어디서나 모든 사이트에 접속</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>올인원 프라이버시</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, 안전한 저장소, 비공개 메시지</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>이미 프로필이 있습니다</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>내 지갑으로 돌아가기</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>같은 지갑으로 자금을 보내려고 합니다</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>결제 확인</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>출금 대상</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>지갑 주소가 아닙니다</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>받을 금액</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>네트워크 수수료</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>지갑을 동기화하는 중 — 잔액이 최신이 되면 보낼 수 있습니다</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>보낼 지갑을 선택하세요</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>지갑에 있는 금액을 입력하세요</translation>
    </message>
</context>
</TS>
