<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Vận hành bởi Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Giấy phép bên thứ ba</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Đã xóa tên người dùng</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Đã lưu tên người dùng</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Đổi tên người dùng</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Tên này là công khai: người khác tìm thấy bạn qua tên này, và nó là duy nhất trên toàn mạng. Bạn có thể đổi sau.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 đến 30 ký tự · chữ Latinh, chữ số, dấu chấm và dấu gạch dưới · ít nhất hai chữ cái · không bắt đầu bằng chữ số, dấu chấm hoặc dấu gạch dưới</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Tải tệp lên</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Tải tệp lên</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Đã sao chép vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>ID quảng cáo trống (bản dựng gỡ lỗi, chưa lấy được hoặc bị người dùng giới hạn)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>ID AppsFlyer trống (bản dựng gỡ lỗi hoặc SDK chưa khởi động)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Chưa có ghi nhận nguồn (bản dựng gỡ lỗi, hoặc SDK chưa báo)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Đã sao chép toàn bộ dữ liệu vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Không có dữ liệu AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Ghi nhận nguồn</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>ID quảng cáo</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>ID AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Nguồn cài đặt</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Chuyển đổi AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Quay lại ví của tôi</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Số dư ước tính</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Số dư hiện tại</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Đang đào</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Dừng đào</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Bắt đầu đào</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Được hỏi khi tự động đăng nhập và trước khi xuất hồ sơ</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Tùy chọn này bảo vệ phiên đã lưu trên thiết bị: ứng dụng yêu cầu vân tay hoặc khuôn mặt trước khi tự động đăng nhập và trước khi đưa ra bản sao hồ sơ.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Nó không thay thế mật khẩu và tự nó không mã hóa gì — đăng nhập thủ công vẫn hoạt động như trước.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>đã dùng trên</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Tên đăng nhập</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Kết nối nhanh</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Đang chặn quảng cáo</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Không thể kết nối: dịch vụ Tarvel VPN không chạy.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>Đã ngắt VPN. Dịch vụ VPN dừng đột ngột.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Không khởi động được bộ lọc cục bộ</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>Mất kết nối VPN: chuỗi của nó không còn ra được internet.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>Mất kết nối VPN: dịch vụ VPN đã dừng.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>Mất kết nối VPN: không có internet qua chuỗi của nó.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>Kết nối VPN đã kết thúc: không có lưu lượng quá lâu.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Không thể khôi phục kết nối VPN: không có internet qua chuỗi của nó.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Lưu lượng của bạn vẫn bị chặn cho đến khi bạn kết nối lại hoặc ngắt kết nối.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Lưu lượng của bạn không được bảo vệ cho đến khi bạn kết nối lại.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>ĐANG KẾT NỐI</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN ĐÃ KẾT NỐI</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN CHƯA KẾT NỐI</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Chặn quảng cáo</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Ẩn hầu hết quảng cáo trong ứng dụng và trang web</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite chặn các mạng quảng cáo lớn, kể cả của Google. Pro chặn thêm phần đuôi dài cùng trình theo dõi và công cụ phân tích ẩn</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Chặn phần mềm độc hại và lừa đảo</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Bảo vệ bạn khỏi các trang lừa đảo và nhiễm virus đánh cắp mật khẩu và tiền</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite bao gồm các mối đe dọa đã biết từ lâu. Pro được cập nhật hằng ngày, bắt được các trang lừa đảo mới trước khi chúng lan rộng</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Chặn cờ bạc</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Chặn trang sòng bạc và cá cược</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Chặn trang người lớn</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Ẩn trang web người lớn. Hữu ích cho thiết bị gia đình</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite bao gồm các trang phổ biến. Pro bắt cả trang nhân bản và phần đuôi dài mà Lite bỏ sót</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Chặn nội dung không mong muốn trong mọi ứng dụng khi VPN đang kết nối. Danh sách Lite tức thì và không gây chú ý; danh sách Pro chặn nhiều hơn và kết nối lâu hơn một chút</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Chưa cấu hình</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Thay đổi có hiệu lực sau khi kết nối lại</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Danh sách Pro chứa hàng trăm nghìn tên miền — kết nối lâu hơn một chút và ứng dụng dùng nhiều tài nguyên hơn</translation>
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
        <translation>Nếu một trang bị lỗi, hãy chuyển bộ lọc của nó về Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Kết nối ngẫu nhiên</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>bất kỳ nút khả dụng</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nút</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nút</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Thư mục không tên</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Tên hoặc ký hiệu token này đã được dành riêng</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Tên hoặc ký hiệu token này không được phép</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Đặt tên token</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Đặt ký hiệu token</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Đặt số lượng token</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Địa chỉ quản lý</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Tạo màu</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Tạo token</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Không thể tạo ví.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Tạo ví mới</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Tên ví</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>không bắt buộc</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Đồng tiền của ví</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Tên đăng nhập hoặc mật khẩu hiện tại không đúng</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Đã đổi tên đăng nhập và mật khẩu</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Tên đăng nhập và mật khẩu</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Chúng không được lưu ở đâu cả: chúng là khóa mã hóa hồ sơ của bạn. Khi đổi, hồ sơ sẽ được mã hóa lại trên thiết bị này.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Tên đăng nhập hiện tại</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mật khẩu hiện tại</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Tên đăng nhập mới</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Mật khẩu không khớp</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>HEX đã xuất của bạn sẽ thay đổi</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Hãy xuất lại sau khi thay đổi. Cụm từ hạt giống của bạn vẫn như cũ.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Thay đổi</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Bạn có chắc muốn xóa thư mục này?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Ngắt hồ sơ</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Thao tác này chỉ gỡ hồ sơ khỏi thiết bị này. Bản thân hồ sơ không bị xóa: nó tồn tại trên mạng, và bạn có thể đăng nhập lại trên bất kỳ thiết bị nào bằng cụm từ hạt giống, tệp hoặc HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Các bản ghi đã công bố lên mạng vẫn ở đó — sổ cái phân tán không có chủ sở hữu nào có thể rút chúng lại.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Hãy giữ cụm từ hạt giống, tệp hoặc HEX: bản sao đó là cách để bạn đăng nhập lại. Không có nó thì không thể quay lại hồ sơ này.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Ngắt trên thiết bị này</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Quay lại Ví của tôi</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ĐÃ SAO CHÉP ĐỊA CHỈ VÀO BỘ NHỚ TẠM</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Không thể chuẩn bị hình ảnh</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Hiển thị toàn màn hình</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Số tiền yêu cầu (không bắt buộc)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Địa chỉ nạp tiền</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Chia sẻ địa chỉ</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Hình ảnh địa chỉ đã sẵn sàng.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Sao chép hình ảnh</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Lưu hình ảnh</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>ĐÃ SAO CHÉP HÌNH ẢNH VÀO BỘ NHỚ TẠM</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Ảnh PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Không thể lưu hình ảnh</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu nhà phát triển</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Công tắc và màn hình dành cho kiểm thử. Chúng thay đổi cách ứng dụng hoạt động — đừng đụng vào nếu bạn không biết chúng làm gì.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Bật Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Gửi báo cáo sự cố và lỗi tới trình theo dõi lỗi</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Các nút mà nút này đang trao đổi</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Đọc nhật ký của lần chạy hiện tại trong ứng dụng</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Xuất nhật ký</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Chọn một lần chạy và chia sẻ tệp nhật ký</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Ghi nhận nguồn</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Nguồn cài đặt được báo cáo của bản cài này</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Bộ lọc nội dung</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Danh sách chặn nào đã tới đường hầm, và khi nào</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Xóa hồ sơ và toàn bộ dữ liệu người dùng</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Xóa mọi hồ sơ trên thiết bị và đóng ứng dụng</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu nhà phát triển</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Bật Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Xuất nhật ký</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Đang chờ kết nối mạng</translation>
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
        <translation>tệp</translation>
    </message>
    <message>
        <source>files</source>
        <translation>tệp</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Không thể xóa tệp</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Chưa có nút ngang hàng nào. Trang Vị trí cho biết cách tham gia một mạng.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Không tìm thấy tệp</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Đường dẫn xuất không hợp lệ</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Không đủ dung lượng trống để xuất tệp</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Không thể xuất tệp</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Tệp đã tồn tại tại đường dẫn đã chọn</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Đã xuất tệp</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Chủ sở hữu không hợp lệ</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Không thể tạo thư mục</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Không tìm thấy thư mục cha</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Mục cha không phải là thư mục</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Tên thư mục không hợp lệ</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Không thể xóa thư mục</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Nhập địa chỉ DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Máy chủ DNS này không phản hồi</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>DNS tùy chỉnh</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Địa chỉ DNS, ví dụ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Máy chủ DNS chuyển tên trang web thành địa chỉ. Truy vấn vẫn nằm trong đường hầm; máy chủ có lọc còn chặn phần mềm độc hại hoặc nội dung người lớn trong mọi ứng dụng</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Máy chủ của riêng bạn</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Mặc định — không cần thiết lập</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Thả tệp vào đây để tải lên</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Không tìm thấy kết quả</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Thư mục trống</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Kho lưu trữ trống</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>thêm tệp đầu tiên của bạn</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>IP của bạn</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>cụm từ</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Đã sao chép cụm từ khôi phục</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>Đã sao chép HEX</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Đã xuất hồ sơ.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Chọn thư mục cho tệp hồ sơ</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Lưu tại đây</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Xuất dưới dạng tệp</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Xuất dưới dạng HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Xuất dưới dạng cụm từ</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Một tệp được mã hóa. Ai có tệp này cùng thông tin đăng nhập của bạn đều có thể đăng nhập thay bạn.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Một dòng được mã hóa bằng tên đăng nhập và mật khẩu hiện tại. Đổi một trong hai thì dòng này không còn dùng được.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 từ theo thứ tự. Chúng tự khôi phục hồ sơ, dù mật khẩu là gì.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Gắn với tên đăng nhập và mật khẩu hiện tại của bạn.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Đổi chúng</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Tôi hiểu rằng dữ liệu ví của tôi sẽ được mã hóa an toàn bằng tên đăng nhập và mật khẩu của tôi.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Tôi hiểu rằng nếu làm mất tệp khôi phục, tôi sẽ mất vĩnh viễn quyền truy cập ví và tiền của mình.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Tôi hiểu rằng nếu làm mất %1 khôi phục, tôi sẽ mất vĩnh viễn quyền truy cập ví và tiền của mình.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Tôi hiểu rằng tôi không bao giờ được chia sẻ %1 khôi phục với bất kỳ ai</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Xuất hồ sơ</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Sao chép %1 khôi phục</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Cụm từ</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>Không tìm thấy tệp</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Xuất hồ sơ</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Bản sao hồ sơ cho phép bất kỳ ai có nó đăng nhập thay bạn. Hãy cất ở nơi chỉ bạn truy cập được.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Dưới dạng tệp</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Một tệp .profile được mã hóa để bạn cất giữ an toàn</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Dưới dạng cụm từ</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 từ để ghi lại. Vẫn dùng được sau khi đổi mật khẩu</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Dưới dạng HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Một dòng gắn với tên đăng nhập và mật khẩu hiện tại</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Xác nhận xuất</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Để dùng ví an toàn và khôi phục dễ dàng hơn, hãy xuất hồ sơ và cất giữ ở nơi đáng tin cậy:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Xuất hồ sơ...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Bỏ qua&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Xuất hồ sơ</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Lưu một bản sao để khôi phục hồ sơ này</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Tên công khai để người khác tìm thấy bạn</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Tên đăng nhập và mật khẩu</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Đổi cặp thông tin mã hóa hồ sơ của bạn</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Đăng xuất trên thiết bị này, hồ sơ vẫn còn</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Ngắt hồ sơ</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Chỉ xóa khóa của hồ sơ khỏi thiết bị này</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Đã mã hóa tệp</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Đã giải mã tệp</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Thỏa thuận bảo mật 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 tháng 5, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Không đủ dung lượng trống để tải tệp lên</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Tên đã tồn tại</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>chưa tải gì</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>cập nhật %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>chưa tải</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>đã tải %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>đã kiểm tra %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Bộ lọc nội dung</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Danh sách trên đĩa</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Danh sách đã cấu hình</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Chưa bật bộ lọc nào</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Buộc cập nhật</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Đã tạo thư mục: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Đã xóa thư mục</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Xuất dưới dạng cụm từ</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Xuất dưới dạng HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Xuất dưới dạng tệp</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Lưu lượng bị chặn: mất kết nối VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Ẩn phần thưởng đào</translation>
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
        <translation>Tệp hồ sơ</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Cụm từ hạt giống</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Không thể xác thực cụm từ</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, tên đăng nhập hoặc mật khẩu không đúng</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Cụm từ không đúng</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Quay lại đăng nhập</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Khôi phục hồ sơ của bạn</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Đặt thông tin đăng nhập</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Chọn cách bạn đã lưu hồ sơ</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Đây là thông tin đăng nhập mới cho thiết bị này</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Nhập tên đăng nhập và mật khẩu của tệp này</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Dán HEX bạn đã xuất từ hồ sơ này</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Chọn tệp .profile bạn đã xuất</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Nhập đủ 24 từ theo thứ tự</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 từ bạn đã ghi lại</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Dòng bạn đã xuất, khóa bằng tên đăng nhập và mật khẩu</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Tệp .profile bạn đã xuất từ ứng dụng</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 trên 24 từ</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Nhập HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Chọn tệp hồ sơ để nhập</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Thay đổi</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Chọn tệp...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Tên đăng nhập</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Mật khẩu không khớp</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Khôi phục hồ sơ</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Đọc khóa thất bại: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Ghi khóa thất bại: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Xóa khóa thất bại: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Giấy phép bên thứ ba</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Không đủ dung lượng lưu trữ.
Chỉ có thể bật Chế độ nhẹ</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Thay đổi sẽ có hiệu lực sau khi khởi động lại</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Chuỗi nhẹ</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Dung lượng khả dụng</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Đang tải kho lưu trữ...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Trình chặn quảng cáo cục bộ</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Chặn quảng cáo Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Chưa cấu hình lọc cục bộ: không có danh sách bộ lọc để tải.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>cục bộ, vị trí của bạn</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>chưa cấu hình</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Chọn khu vực kết nối</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>cục bộ, vị trí của bạn</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Chọn khu vực kết nối</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Chọn một quốc gia và chúng tôi sẽ kết nối bạn tới máy chủ ở đó</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Chưa có nút VPN nào cung cấp quốc gia.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Chọn khu vực kết nối</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Chưa có nút VPN nào cung cấp quốc gia.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Xuất nhật ký</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Chạm vào một tệp để chia sẻ</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Không tìm thấy nhật ký</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>mới nhất</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Tìm kiếm này mất quá nhiều thời gian</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Các dòng cũ đã bị bỏ khỏi chế độ xem này; tệp nhật ký vẫn giữ chúng.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Tìm trong nhật ký...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Nhật ký: đã sao chép văn bản.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Nhật ký: đã sao chép hàm.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>công khai</translation>
    </message>
    <message>
        <source>test</source>
        <translation>thử nghiệm</translation>
    </message>
    <message>
        <source>local</source>
        <translation>cục bộ</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Email hoặc mật khẩu không đúng</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Email hoặc mật khẩu bạn nhập không đúng. Vui lòng kiểm tra thông tin đăng nhập và thử lại.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Không tìm thấy hồ sơ</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Không tìm thấy hồ sơ nào phù hợp.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Xác nhận đăng nhập</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Cho phép tự động đăng nhập lần sau?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Đang chuyển đổi tệp…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Nếu bật tùy chọn này, ứng dụng sẽ ghi nhớ thông tin đăng nhập và tự động đăng nhập cho bạn lần mở sau.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Chỉ dùng tùy chọn này trên thiết bị cá nhân bạn tin tưởng.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Lỗi đăng nhập</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Sinh trắc học</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Dùng %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Dùng sinh trắc học</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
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
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Báo cáo lỗi tạm dừng khi từ khôi phục hoặc khóa đang hiện trên màn hình</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Bạn có chắc muốn thoát?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Chưa được cấp quyền cần thiết.&lt;br&gt;
            Ứng dụng không thể tiếp tục và sẽ đóng.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Giữ VPN hoạt động</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android có thể dừng VPN chạy nền để tiết kiệm pin. Hãy cho phép Mirelk chạy không giới hạn để giữ kết nối</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Cho phép</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Không hỏi lại</translation>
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
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Lưu trữ</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Ví</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk đang chạy.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Mỗi lúc chỉ được chạy một phiên bản của ứng dụng.</translation>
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
        <translation>Đào</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Không đủ dung lượng lưu trữ.
Chỉ có thể bật Chế độ nhẹ</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Thao tác này sẽ tải toàn bộ chuỗi. Bạn đã sẵn sàng bắt đầu đào chưa?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Thao tác này sẽ xóa dữ liệu chuỗi đã tải. Bạn có chắc muốn dừng đào?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Đã bắt đầu tải toàn bộ chuỗi</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Đã dừng đào</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Đang tạo điểm kiểm soát cho Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Mạng đang hoạt động</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Đang kết nối mạng...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Mạng </translation>
    </message>
    <message>
        <source>active</source>
        <translation>hoạt động</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>không hoạt động</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Ví của tôi</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Tổng tài sản</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Thêm ví mới</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Chưa đặt tên</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Chưa có nút ngang hàng nào. Để tham gia một mạng, hãy khởi động Mirelk với địa chỉ của một nút:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Đang đồng bộ với mạng…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Đã nạp</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Rút</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Phần thưởng đào</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Bạn không có thông báo nào</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ĐÃ SAO CHÉP ĐỊA CHỈ VÀO BỘ NHỚ TẠM</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Ví nạp tiền</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Ví giao ngay</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Kết nối VPN thất bại</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Chế độ ẩn đã được </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>bật</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>tắt</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Chạm để kết nối&lt;br&gt;an toàn với VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Bảo vệ dữ liệu chỉ với một cú nhấp</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Trạng thái kết nối</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Kiểm tra xem bạn có đang kết nối an toàn&lt;br&gt;hay không. Luôn nắm rõ lớp bảo vệ VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Chọn vị trí&lt;br&gt;và thông tin kết nối</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Để tiếp tục, hãy chọn một vị trí trong danh sách các lựa chọn khả dụng</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Truy cập ví</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Theo dõi số dư và thu nhập.&lt;br&gt;Mọi thứ bạn đào được ở một nơi</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Thông báo và cài đặt</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Quản lý cảnh báo và tùy chọn tại đây.&lt;br&gt;Thiết lập một lần, dùng mãi mãi.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Dung lượng lưu trữ còn lại&lt;br&gt;hiện ở đây</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Tìm tệp theo tên</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Chạm và giữ để xem tùy chọn</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Số dư ước tính của bạn</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Giá trị tài sản tiền mã hóa&lt;br&gt;thay đổi liên tục</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Giao dịch gần đây của bạn&lt;br&gt;hiện ở đây</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Chạm để tạo thêm ví&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Số dư KELT, đổi ví&lt;br&gt;đang dùng</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Bước </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Không có dữ liệu kết nối</translation>
    </message>
    <message>
        <source>no</source>
        <translation>không</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Kết nối:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>đầu tiên:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Tự động cập nhật</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Cập nhật kết nối</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Không có kết nối nào</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Chỉ cho phép chữ cái Latinh</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Tiếp tục với tư cách</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Nhiều hồ sơ dùng chung thông tin đăng nhập này. Hãy chọn hồ sơ để đăng nhập.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Chạm vào bất kỳ đâu để đóng</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Nhấn Esc để đóng</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Nạp KELT vào ví Ostrel</translation>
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
        <translation>Khoan đã — VPN chỉ chạy khi ứng dụng đang mở. Thoát và mất luôn quyền riêng tư?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Khi tạo tài khoản,
bạn xác nhận rằng</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Bạn hoàn toàn chịu trách nhiệm bảo mật&lt;br&gt;thông tin đăng nhập của mình.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Công ty không thể khôi phục quyền truy cập&lt;br&gt;tài khoản nếu bạn mất các thông tin này.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Mọi hành động thực hiện bằng tài khoản của bạn&lt;br&gt;sẽ được quy cho bạn.</translation>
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
        <translation>Đã sao chép cụm từ khôi phục</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>Đã sao chép HEX</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Cụm từ khôi phục của bạn</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Đây là cụm từ khôi phục 24 từ duy nhất của bạn. Đó là cách duy nhất để lấy lại quyền truy cập hồ sơ. Hãy ghi lại và cất ở nơi an toàn — tốt nhất là ngoại tuyến và khuất tầm mắt.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Cụm từ khôi phục</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Cụm từ HEX (mã hóa bằng tên đăng nhập và mật khẩu)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Tôi hiểu rằng nếu làm mất cụm từ khôi phục, tôi sẽ mất vĩnh viễn quyền truy cập hồ sơ và tiền của mình</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Tôi hiểu rằng tôi không bao giờ được chia sẻ cụm từ khôi phục với bất kỳ ai</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Bạn có chắc muốn xóa tệp này?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Nhập tên ví</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Tên ví phải ngắn hơn</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Đổi tên ví</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Quay lại Ví của tôi</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Đang chờ quyền truy cập camera…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Không tìm thấy camera trên thiết bị này.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Quyền truy cập camera bị từ chối. Hãy cho phép trong cài đặt hệ thống để quét mã.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Hướng camera vào mã QR thanh toán</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Chọn thư mục dữ liệu Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Nhập đường dẫn thư mục đầy đủ, ví dụ %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Chọn thư mục cho dữ liệu Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Dùng thư mục này</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Vui lòng chọn thư mục cho dữ liệu Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Bạn còn dưới 2 GB dung lượng trống.&lt;br&gt;Để nhận đủ phần thưởng cần thêm dung lượng.&lt;br&gt;Nếu không, ứng dụng sẽ chuyển sang Chế độ chuỗi nhẹ.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Không hiện thông báo này nữa</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Không có bản dịch</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Đã đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Xác nhận xuất</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Xác nhận tắt sinh trắc học</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Xác thực sinh trắc học thất bại. Cài đặt không thay đổi</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Thao tác này chỉ xóa khóa khỏi thiết bị này. Hồ sơ vẫn còn. Nhập tên đăng nhập và mật khẩu để xác nhận.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Tên đăng nhập hoặc mật khẩu không đúng</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Không thể xóa hồ sơ</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Bạn có chắc muốn đăng xuất?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Thao tác này xóa mọi hồ sơ trên thiết bị và toàn bộ dữ liệu người dùng, sau đó đóng ứng dụng. Hồ sơ chưa xuất sẽ không thể khôi phục.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Ứng dụng dùng VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Trang web bỏ qua VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Xuất, tên người dùng, thông tin đăng nhập</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, bộ lọc nội dung</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Mở khóa ứng dụng mà không cần gõ mật khẩu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Hiện hướng dẫn</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Xem lại ứng dụng từ đầu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Phiên bản, giấy phép, liên kết</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Menu nhà phát triển</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Công cụ kiểm thử</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Thư mục dữ liệu</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Nơi lưu hồ sơ</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Đã đổi thư mục dữ liệu. Khởi động lại Mirelk để áp dụng. Dữ liệu hiện có không được di chuyển.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Đã chuyển sang Tài khoản</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Tùy chọn đăng nhập</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Chào mừng trở lại</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Tạo hồ sơ của bạn</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Thiết bị này nên xử lý phiên của bạn thế nào</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Cùng vào Mirelk nào</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Nhập thông tin để bắt đầu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Tên đăng nhập</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Mật khẩu không khớp</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Nút đầu tiên</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP máy chủ: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Địa chỉ IP không hợp lệ</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Tôi hiểu và chấp nhận trách nhiệm về bảo mật tài khoản</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Cho phép tự động đăng nhập lần sau?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Chỉ dùng trên thiết bị bạn tin tưởng</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Quay lại đăng nhập?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Đã có tài khoản?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Chưa có tài khoản?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Cần thêm hồ sơ?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>BẮT ĐẦU KHÁM PHÁ
QUYỀN RIÊNG TƯ THỰC SỰ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>VPN truyền thống đòi hỏi sự tin tưởng. Chúng tôi loại bỏ nhu cầu đó — không nhật ký, không máy chủ trung tâm, mỗi người dùng là một nút.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Phi tập trung và thực sự ẩn danh</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Không nhật ký, không máy chủ trung tâm</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Duyệt web tự do, không bị giới hạn cục bộ</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Truy cập mọi trang từ mọi nơi</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Quyền riêng tư tất cả trong một</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, lưu trữ an toàn và nhắn tin riêng tư</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Đã tạo ví mới</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Thư mục </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Tệp gần đây</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Này, khám phá lợi ích của kho lưu trữ an toàn nhé!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Xin chào! Tại đây bạn có thể lưu trữ tệp cá nhân một cách an toàn.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Đây là kho lưu trữ phi tập trung — an toàn hơn lưu trữ đám mây hay ổ cứng thông thường.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Khi bạn tải tệp lên, tệp sẽ được chia thành nhiều phần.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Mỗi phần được mã hóa và gửi tới các nút khác nhau trong mạng.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Khi cần, tệp được ghép lại từ các mảnh đã mã hóa đó.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Không ai ngoài bạn truy cập được. Tệp không bao giờ nằm ở một nơi hay nằm trọn trên thiết bị của bạn.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Không ai ngoài bạn biết bạn lưu gì.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Ngay cả chúng tôi cũng không thấy nội dung. Mọi thứ được mã hóa ngay trên thiết bị của bạn.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Bạn có thể tải tệp lên và tạo thư mục mà không lo về bảo mật dữ liệu.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Tiện để lưu tài liệu, tệp đa phương tiện hay bất kỳ thông tin nhạy cảm nào.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Chỉ cần chạm &quot;Thêm tệp&quot; hoặc &quot;Tạo thư mục&quot; và tải lên thứ bạn cần.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Xin chào! Hãy tìm hiểu vì sao Mirelk tốt hơn VPN thông thường.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Với VPN thông thường, lưu lượng của bạn hiển thị với công ty sở hữu dịch vụ.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Họ có thể theo dõi hoặc lưu trữ dữ liệu của bạn.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk không có máy chủ trung tâm.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Mạng được tạo nên từ thiết bị của những người dùng khác.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Lưu lượng của bạn được mã hóa, chia nhỏ và đi qua nhiều thiết bị khác nhau.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Vì vậy không ai thấy bạn đi đâu hay gắn hoạt động đó với bạn.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Hơn nữa, với Mirelk, về mặt kỹ thuật không thể chuyển lưu lượng bất hợp pháp qua kết nối của bạn.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Với VPN thông thường, nhất là loại miễn phí, kết nối của bạn có thể bị dùng cho mục đích của người khác mà bạn không hề biết.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Chúc bạn dùng vui, đừng quên bật thông báo kỹ thuật, và hãy giữ liên lạc nhé.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Xin chào! Đây là ví tiền mã hóa phi tập trung của bạn, không gắn với bất kỳ dữ liệu cá nhân nào.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Chính điều đó làm nó an toàn.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Nếu bạn dùng tiền mã hóa, bạn có thể yên tâm tin dùng giải pháp này.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Nó thậm chí còn an toàn hơn một ví phi tập trung thông thường.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Ví của chúng tôi chạy trên DFS và mạng Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Vì vậy địa chỉ IP, vị trí và dữ liệu cá nhân khác của bạn không gắn với giao dịch.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Tại đây bạn có thể lưu trữ, nhận và gửi token KELT cùng các loại tiền mã hóa khác.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Xin chào! Nếu muốn kiếm thêm, bạn có thể chạy một nút để hỗ trợ mạng Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Một phần lưu lượng mạng sẽ đi qua thiết bị của bạn.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Bạn sẽ nhận phần thưởng bằng token KELT cho việc đó.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Nó giống đào Bitcoin nhưng không cần tính toán phức tạp hay phần cứng đặc biệt.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Bạn chỉ cần chia sẻ tài nguyên, giúp mạng chạy nhanh hơn và phát triển.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Nếu muốn biết thêm về cách các nút hoạt động và bạn có thể kiếm được bao nhiêu, hãy xem chi tiết trên blog của chúng tôi.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Đang chuẩn bị Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Đang tải Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Đang nhận dữ liệu từ mạng...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Đang chờ kết nối...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>phần</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Đang kiểm tra tính toàn vẹn của Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Đang tạo điểm kiểm soát cho Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Đang tải các tác nhân...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Đang hoàn tất...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>tác nhân</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Nhấn &lt;b&gt;OK&lt;/b&gt; để mở trang web.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cần cập nhật&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Vui lòng tải phiên bản mới nhất từ </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Phiên bản không khớp&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Phiên bản nút của bạn mới hơn mức nút kia hỗ trợ. Vui lòng chờ nút được cập nhật hoặc dùng phiên bản ứng dụng cũ hơn từ </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mạng không tương thích&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Vui lòng tải ứng dụng đã cập nhật từ </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Địa chỉ ví trống.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Lỗi tên đồng tiền.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Số tiền trống.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Địa chỉ ví không hợp lệ.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Không tìm thấy người dùng %1.
Hãy kiểm tra tên người dùng và thử lại.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Không có ví</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Dữ liệu nhập trống</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Tên đăng nhập và mật khẩu trống.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Tên người dùng hoặc mật khẩu bạn nhập không đúng. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Dữ liệu JSON trống</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Lỗi nhập</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Nhập thất bại: truy cập tệp</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Nhập thất bại: nội dung tệp</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Nhập thất bại: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Đã nhập hồ sơ thành công!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Xuất thất bại: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Xuất thất bại: đường dẫn tệp</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Xuất thất bại: truy cập tệp</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Xuất thất bại: ghi tệp</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Đã lưu hồ sơ vào tệp!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Chưa chọn bộ lọc nào</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Đang tải… %1 trên %2 danh sách trên đĩa</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Không tìm thấy nhật ký</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Không đủ dung lượng trống</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Chọn một thư mục</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Mở các tệp</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Mở một tệp</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Thư mục này trống</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Tên tệp</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>MỚI</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Tên đăng nhập</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Tối đa</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Chạm vào đây</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Nhấn vào đây</translation>
    </message>
</context>
<context>
    <name>TourSampleRow</name>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 tháng 5, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Ví</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Một báo cáo có tối đa %1 hình ảnh</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Đã gửi báo cáo lỗi! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Lỗi: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Lỗi: không thể lưu hình ảnh đã chỉnh sửa</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Nhập token API Tracker của bạn để gửi báo cáo lỗi.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Trình theo dõi lỗi chưa được cấu hình</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Lấy token của bạn tại</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Báo cáo lỗi</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Mô tả (không bắt buộc)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Trình theo dõi lỗi chưa được cấu hình</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Một báo cáo có tối đa %1 hình ảnh</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Một hình ảnh lớn hơn %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Phản hồi máy chủ bất thường: không có ID sự cố</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Giao dịch gần đây</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Không có giao dịch</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Ngày và giờ</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Thường</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Phần thưởng đào</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Phát hành</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Chi tiết chuyển khoản</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Đã sao chép số tiền</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Đã sao chép người gửi</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Đã sao chép người nhận</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Đã sao chép hash</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Phần</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Đã sao chép phần</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Đã sao chép ngày</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Phần thưởng đào</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Phát hành</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Đã duyệt</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Đang xử lý</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Quay lại Ví của tôi</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Giao dịch thành công!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Giao dịch thất bại!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Tải xuống thất bại</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Cần cập nhật</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;lên phiên bản &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>hoặc tải từ</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Cập nhật ứng dụng</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Tên người dùng phải dài hơn 5 ký tự</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Tên người dùng phải ngắn hơn 30 ký tự</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Tên người dùng không được bắt đầu bằng chữ số</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Tên người dùng chỉ được chứa chữ cái, chữ số, dấu gạch dưới và dấu chấm</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Tên người dùng không được bắt đầu hoặc kết thúc bằng dấu gạch dưới hay dấu chấm</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Tên người dùng không được chứa dấu gạch dưới hoặc dấu chấm liên tiếp</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Tên người dùng phải có ít nhất 2 chữ cái</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Tên người dùng không được giống tên miền</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Tên người dùng chứa từ bị cấm</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Tên người dùng không được chứa tên chính thức hoặc tên thương hiệu</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Tên người dùng đã tồn tại</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abkhazia</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Quần đảo Åland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa thuộc Mỹ</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua và Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Úc</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Áo</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Quần đảo Azores</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Quần đảo Baleares</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>Xứ Basque</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bỉ</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Sint Eustatius và Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia và Herzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>British Columbia</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Lãnh thổ Ấn Độ Dương thuộc Anh</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Quần đảo Virgin thuộc Anh</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Campuchia</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>Quần đảo Canaria</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Quần đảo Cayman</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Cộng hòa Trung Phi</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Trung Quốc</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Quần đảo Cocos</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Đảo Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Quần đảo Cook</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Corse</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Síp</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Séc</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Cộng hòa Séc</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Cộng hòa Dân chủ Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Cộng hòa Dân chủ Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Đan Mạch</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Cộng hòa Dominica</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Đông Timor</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Đông Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ai Cập</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Anh</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Xích Đạo</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Liên minh châu Âu</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Quần đảo Falkland</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Quần đảo Faroe</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Phần Lan</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Pháp</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynésie thuộc Pháp</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Quần đảo Galápagos</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Đức</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Hy Lạp</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Guernsey</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hồng Kông</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Ấn Độ</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Đảo Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Ý</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Bờ Biển Ngà</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Nhật Bản</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>Kosovo</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Lào</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Ma Cao</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Quần đảo Marshall</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Đảo Marshall</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>Melilla</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mông Cổ</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Montenegro</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>NATO</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>Hà Lan</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hà Lan</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>New Zealand</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Đảo Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Triều Tiên</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Bắc Síp</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Quần đảo Bắc Mariana</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Quần đảo Bắc Mariana</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Na Uy</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Quần đảo Orkney</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Ossetia</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>Lãnh thổ Palestine</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestine</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Quần đảo Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Ba Lan</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Bồ Đào Nha</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>Rapa Nui</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Bắc Macedonia</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Cộng hòa Macedonia</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Cộng hòa Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Đảo Saba</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Tây Sahara</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Cộng hòa Dân chủ Ả Rập Sahrawi</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé và Príncipe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>São Tomé và Príncipe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardegna</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Ả Rập Xê Út</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Scotland</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>Sint Eustatius</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Quần đảo Solomon</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Somaliland</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Nam Phi</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Hàn Quốc</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Nam Sudan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Tây Ban Nha</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Saint Barthélemy</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>Saint Barth</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint Vincent và Grenadines</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Saint Vincent và Grenadines</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Thụy Điển</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Thụy Sĩ</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Đài Loan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thái Lan</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>Tây Tạng</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>Transnistria</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad và Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Quần đảo Turks và Caicos</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Quần đảo Turks và Caicos</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Các Tiểu vương quốc Ả Rập Thống nhất</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vương quốc Anh</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Liên Hợp Quốc</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Hoa Kỳ</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatican</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Thành Vatican</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Việt Nam</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>Quần đảo Virgin thuộc Mỹ</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Quần đảo Virgin</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Wales</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Châu Nam Cực</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Đảo Giáng Sinh</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guiana thuộc Pháp</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Vùng đất phía Nam thuộc Pháp</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Saint Martin</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre và Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis và Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Nam Georgia và Quần đảo Nam Sandwich</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts và Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard và Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Các tiểu đảo xa của Hoa Kỳ</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Kết nối đang ở giai đoạn cuối. Không thể dừng vào lúc này.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Chưa có vị trí nào được cung cấp. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nút</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nút</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Tìm hiểu bảo mật nâng cao của Mirelk trong 40 giây!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Ứng dụng tắt ở đây sẽ đi ngoài VPN — nhà mạng có thể thấy lưu lượng của chúng. Áp dụng sau khi kết nối lại</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Tìm ứng dụng</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Tất cả qua VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Tất cả trực tiếp</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Qua VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Bỏ qua</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Nhập địa chỉ trang web, ví dụ </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Các trang này đi ngoài VPN nên nhà mạng có thể thấy chúng. Bao gồm cả tên miền phụ. Một số trình duyệt vẫn có thể gửi trang qua VPN. Áp dụng sau khi kết nối lại</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>chưa áp dụng</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Chưa cấu hình</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n đang bật</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Cài đặt VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Máy chủ bổ sung giấu IP thật của bạn khỏi nút thoát. Chậm hơn, riêng tư hơn</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Máy chủ nào tra cứu địa chỉ trang web</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Bộ lọc nội dung</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Quảng cáo, phần mềm độc hại, cờ bạc, trang người lớn</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Ứng dụng dùng VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Trang web bỏ qua VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Đang tối ưu kho lưu trữ...&lt;br&gt;Vui lòng chờ...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Chế độ bảo mật đang bật.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Giao dịch </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> đã được duyệt.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> chưa được duyệt.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Đã gửi giao dịch để duyệt.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, chúng tôi có hướng dẫn về Ví cho bạn.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Tìm hiểu về đào.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Không có nút ngang hàng nào được kết nối: số dư đang chờ mạng.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Chuỗi đang được đồng bộ: số dư sẽ có sau.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Dừng đào</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Bắt đầu đào</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Rút</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Nạp tiền</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Sao chép địa chỉ</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ĐÃ SAO CHÉP ĐỊA CHỈ VÀO BỘ NHỚ TẠM</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Đổi tên ví</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Sao chép địa chỉ</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ĐÃ SAO CHÉP ĐỊA CHỈ VÀO BỘ NHỚ TẠM</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Đổi tên ví</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Ví</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Tên ví chưa được lưu: chưa kết nối được mạng.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Bạn đã nhận %1 KELT tiền thưởng đào</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Bạn đã nhận %1 KELT được đúc</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Bạn đã nhận %1 KELT từ người dùng %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Bạn đã gửi %1 KELT cho người dùng %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Bạn đã nhận %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>BẮT ĐẦU KHÁM PHÁ
QUYỀN RIÊNG TƯ THỰC SỰ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>VPN truyền thống đòi hỏi sự tin tưởng. Chúng tôi loại bỏ nhu cầu đó — không nhật ký, không máy chủ trung tâm, mỗi người dùng là một nút.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Phi tập trung và thực sự ẩn danh</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Không nhật ký, không máy chủ trung tâm</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Duyệt web tự do, không bị giới hạn cục bộ</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Truy cập mọi trang từ mọi nơi</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Quyền riêng tư tất cả trong một</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, lưu trữ an toàn và nhắn tin riêng tư</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Tôi đã có hồ sơ</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Quay lại Ví của tôi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Số tiền</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Bạn đang cố gửi tiền vào chính ví này</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Xác nhận thanh toán</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Rút về</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Không phải địa chỉ ví</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Khả dụng</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Số tiền nhận</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Phí mạng</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Đang đồng bộ ví — có thể gửi khi số dư được cập nhật</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Chọn ví để gửi</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Nhập số tiền mà ví đang có</translation>
    </message>
</context>
</TS>
