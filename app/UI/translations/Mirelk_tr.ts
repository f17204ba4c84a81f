<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Ostrel altyapısıyla</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Üçüncü taraf lisansları</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Kullanıcı adı kaldırıldı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Kullanıcı adı kaydedildi</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Kullanıcı adını değiştir</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Bu ad herkese açıktır: başkaları sizi bununla bulur ve tüm ağda benzersizdir. Daha sonra değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6–30 karakter · Latin harfleri, rakamlar, nokta ve alt çizgi · en az iki harf · rakam, nokta veya alt çizgiyle başlayamaz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Dosya yükle</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Dosya yükle</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>Reklam kimliği boş (hata ayıklama derlemesi, henüz alınmadı veya kullanıcı tarafından sınırlandı)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>AppsFlyer kimliği boş (hata ayıklama derlemesi veya SDK başlatılmadı)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Henüz atıf yok (hata ayıklama derlemesi veya SDK henüz bildirmedi)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Tüm veriler panoya kopyalandı</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>AIO verisi yok</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Atıf</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Reklam kimliği</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>AppsFlyer kimliği</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Kurulum kaynağı</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>AIO dönüşümleri</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Cüzdanıma dön</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Tahmini bakiye</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Güncel bakiye</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Madencilik etkin</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Madenciliği durdur</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Madenciliği başlat</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Otomatik oturum açmada ve profili dışa aktarmadan önce istenir</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Bu, cihazda zaten kayıtlı oturumu korur: uygulama sizi otomatik olarak oturum açtırmadan ve profilinizin bir kopyasını vermeden önce parmak izinizi veya yüzünüzü ister.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Parolanızın yerini almaz ve kendi başına hiçbir şeyi şifrelemez — elle oturum açma önceki gibi çalışır.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>kullanılan /</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Hızlı bağlan</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Reklam engelleme etkin</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Bağlanılamıyor: Tarvel VPN hizmeti çalışmıyor.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN bağlantısı kesildi. VPN hizmeti beklenmedik şekilde durdu.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Yerel filtre başlatılamadı</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>VPN bağlantısı kesildi: zinciri artık internete ulaşmıyor.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>VPN bağlantısı kesildi: VPN hizmeti durdu.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>VPN bağlantısı kesildi: zinciri üzerinden internet yok.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>VPN bağlantısı sona erdi: çok uzun süre trafik geçmedi.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>VPN bağlantısı geri yüklenemedi: zinciri üzerinden internet yok.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Yeniden bağlanana veya bağlantıyı kesene kadar trafiğiniz engelli kalır.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Yeniden bağlanana kadar trafiğiniz korunmuyor.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>BAĞLANIYOR</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN BAĞLI</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN BAĞLI DEĞİL</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Reklamları engelle</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Uygulamalardaki ve web sitelerindeki reklamların çoğunu gizler</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite, Google dahil büyük reklam ağlarını durdurur. Pro, uzun kuyruğu ve ayrıca izleyicileri ve gizli analitiği ekler</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Kötü amaçlı yazılımı ve kimlik avını engelle</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Sizi parola ve para çalan dolandırıcılık ve virüs sitelerinden korur</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite uzun zamandır bilinen tehditleri kapsar. Pro her gün güncellenir ve yeni dolandırıcılık sitelerini yayılmadan yakalar</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Kumarı engelle</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Kumarhane ve bahis sitelerini engeller</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Yetişkin sitelerini engelle</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Yetişkin web sitelerini gizler. Aile cihazlarında kullanışlıdır</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite bilinen siteleri kapsar. Pro, Lite&apos;ın kaçırdığı yansı siteleri ve uzun kuyruğu da yakalar</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>VPN bağlıyken her uygulamada istenmeyen içeriği engeller. Lite listeleri anında ve fark edilmeden çalışır; Pro listeleri çok daha fazlasını engeller ve bağlantıyı biraz uzatır</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Yapılandırılmadı</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Değişiklikler yeniden bağlandıktan sonra geçerli olur</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Pro listeleri yüz binlerce alan adı içerir — bağlanma biraz daha uzun sürer ve uygulama daha fazla kaynak kullanır</translation>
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
        <translation>Bir site bozulursa filtresini Lite&apos;a geri alın</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Rastgele bağlantı</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>herhangi bir uygun</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>düğüm</translation>
    </message>
    <message>
        <source>node</source>
        <translation>düğüm</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Adsız klasör</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Bu token adı veya sembolü ayrılmış</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Bu token adı veya sembolüne izin verilmiyor</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Token adını belirle</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Token sembolünü belirle</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Token sayısını belirle</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Yönetici adres</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Renk oluştur</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Token oluştur</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Cüzdan oluşturulamadı.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Yeni cüzdan oluştur</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Cüzdan adı</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>isteğe bağlı</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Cüzdan parası</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Mevcut kullanıcı adı veya parola hatalı</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Kullanıcı adı ve parola değiştirildi</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Kullanıcı adı ve parola</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Bunlar hiçbir yerde saklanmaz: profilinizi şifreleyen anahtardır. Değiştirmek profili bu cihazda yeniden şifreler.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Mevcut kullanıcı adı</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mevcut parola</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Yeni kullanıcı adı</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Yeni parola</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Yeni parolayı tekrarla</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Dışa aktardığınız HEX değişecek</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Değişiklikten sonra yeniden dışa aktarın. Tohum ifadeniz aynı kalır.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Bu klasörü silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Profili ayır</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Bu, profili yalnızca bu cihazdan kaldırır. Profilin kendisi silinmez: ağda yaşar ve tohum ifadeniz, dosyanız veya HEX ile herhangi bir cihazda yeniden oturum açabilirsiniz.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Ağda zaten yayımlanmış kayıtlar orada kalır — dağıtık bir defterin onları geri çekebilecek bir sahibi yoktur.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Tohum ifadenizi, dosyanızı veya HEX&apos;inizi saklayın: yeniden oturum açmanın yolu o kopyadır. Onsuz bu profile geri dönüş yoktur.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Bu cihazda ayır</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Cüzdanlarıma dön</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES PANOYA KOPYALANDI</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Görsel hazırlanamadı</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Tam ekran göster</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>İstenen tutar (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Yatırma adresi</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Adresi paylaş</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Adres görseli hazır.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Görseli kopyala</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Görseli kaydet</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>GÖRSEL PANOYA KOPYALANDI</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG görseli (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Görsel kaydedilemedi</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Geliştirici menüsü</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Test için anahtarlar ve ekranlar. Uygulamanın davranışını değiştirir — ne yaptıklarını bilmiyorsanız dokunmayın.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker&apos;ı etkinleştir</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Çökme ve hata raporlarını sorun izleyiciye gönder</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Bu düğümün şu anda konuştuğu eşler</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Mevcut çalışmanın günlüğünü uygulama içinde okuyun</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Günlükleri dışa aktar</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Bir çalışma seçin ve günlük dosyasını paylaşın</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atıf</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Bu kurulumun bildirilen kaynağı</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>İçerik filtreleri</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Hangi engelleme listeleri tünele ne zaman ulaştı</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Profilleri ve tüm kullanıcı verilerini kaldır</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Bu cihazdaki tüm profilleri siler ve uygulamayı kapatır</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Geliştirici menüsü</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker&apos;ı etkinleştir</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Günlükleri dışa aktar</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Ağ bağlantısı bekleniyor</translation>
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
        <translation>dosya</translation>
    </message>
    <message>
        <source>files</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Dosya silinemedi</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Henüz eş yok. Bir ağa nasıl katılacağınızı Konumlar sayfası anlatır.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Geçersiz dışa aktarma yolu</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Dosyayı dışa aktarmak için yeterli boş alan yok</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Dosya dışa aktarılamadı</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Dosya belirtilen yolda zaten var</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Dosya dışa aktarıldı</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Geçersiz sahip</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Klasör oluşturulamadı</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Üst klasör bulunamadı</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Üst öğe bir klasör değil</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Geçersiz klasör adı</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Klasör silinemedi</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Bir DNS adresi girin</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Bu DNS sunucusu yanıt vermiyor</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Özel DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>DNS adresi, ör.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>DNS sunucusu site adlarını adreslere çevirir. Sorgular tünelin içinde kalır; filtreleyen sunucular ayrıca her uygulamada kötü amaçlı yazılımı veya yetişkin içeriğini engeller</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Kendi sunucunuz</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Varsayılan — kurulum gerekmez</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Yüklemek için dosyayı buraya bırakın</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Sonuç bulunamadı</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Klasörünüz boş</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Depolama alanınız boş</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>ilk dosyanızı ekleyin</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>IP&apos;niz</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>ifade</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Kurtarma ifadesi kopyalandı</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX kopyalandı</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profil dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Profil dosyası için bir klasör seçin</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Buraya kaydet</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Dosya olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>İfade olarak dışa aktar</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Şifreli bir dosya. Bu dosyaya ve kimlik bilgilerinize sahip olan herkes sizin adınıza oturum açabilir.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Mevcut kullanıcı adınız ve parolanızla şifrelenmiş tek bir satır. Birini değiştirirseniz bu satır çalışmaz.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>Sırasıyla 24 kelime. Parola ne olursa olsun profili tek başlarına geri yükler.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Mevcut kullanıcı adınıza ve parolanıza bağlı.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Cüzdan verilerimin kullanıcı adım ve parolamla güvenli şekilde şifreleneceğini anlıyorum.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Kurtarma dosyamı kaybedersem cüzdanıma ve fonlarıma erişimimi kalıcı olarak kaybedeceğimi anlıyorum.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Kurtarma %1 bilgimi kaybedersem cüzdanıma ve fonlarıma erişimimi kalıcı olarak kaybedeceğimi anlıyorum.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Kurtarma %1 bilgimi asla kimseyle paylaşmamam gerektiğini anlıyorum</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Profili dışa aktar</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Kurtarma %1 bilgisini kopyala</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>İfade</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Profili dışa aktar</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Profilinizin bir kopyası, ona sahip olan herkesin sizin adınıza oturum açmasını sağlar. Yalnızca sizin erişebileceğiniz bir yerde saklayın.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Dosya olarak</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Güvenli bir yerde sakladığınız şifreli bir .profile dosyası</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>İfade olarak</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>Yazılacak 24 kelime. Parola değişikliğinden etkilenmez</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>HEX olarak</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Mevcut kullanıcı adınıza ve parolanıza bağlı tek satır</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Dışa aktarmayı onayla</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Cüzdanınızı güvenle kullanmak ve daha kolay geri yüklemek için profilinizi dışa aktarın ve güvenilir bir yerde saklayın:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Profili dışa aktar...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Atla&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Profili dışa aktar</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Bu profili geri yükleyebileceğiniz bir kopya kaydedin</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Başkalarının sizi bulduğu herkese açık ad</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Kullanıcı adı ve parola</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Profilinizi şifreleyen çifti değiştirin</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Bu cihazda oturumu kapatın, profil kalır</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Profili ayır</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Anahtarlarını yalnızca bu cihazdan kaldır</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Dosya şifrelendi</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Dosyanın şifresi çözüldü</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Gizlilik Sözleşmesi 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 Mayıs, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Dosyayı yüklemek için yeterli boş alan yok</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Bu ad zaten var</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>henüz bir şey indirilmedi</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>güncellendi %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>henüz indirilmedi</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>indirildi %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>denetlendi %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>İçerik filtreleri</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Diskteki listeler</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Yapılandırılmış listeler</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Hiçbir filtre etkin değil</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Güncellemeyi zorla</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Klasör oluşturuldu: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Klasör silindi</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>İfade olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX olarak dışa aktar</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Dosya olarak dışa aktar</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Trafik engellendi: VPN bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Madencilik ödüllerini gizle</translation>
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
        <translation>Profil dosyası</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Tohum ifadesi</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>İfade doğrulanamıyor</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Hatalı HEX, kullanıcı adı veya parola</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Hatalı ifade</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Oturum açmaya dön</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Profilinizi geri yükleyin</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Kimlik bilgilerinizi belirleyin</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Profilinizi nasıl kaydettiğinizi seçin</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Bunlar bu cihaz için yeni kimlik bilgileri</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Bu dosyanın kullanıcı adını ve parolasını girin</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Bu profilden dışa aktardığınız HEX&apos;i yapıştırın</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Dışa aktardığınız .profile dosyasını seçin</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>24 kelimenin tümünü sırasıyla girin</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>Yazdığınız 24 kelime</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Dışa aktardığınız, kullanıcı adınız ve parolanızla kilitli metin</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Uygulamadan dışa aktardığınız bir .profile dosyası</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>24 kelimeden %1</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>HEX girin</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>İçe aktarılacak profil dosyasını seçin</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Dosya seç...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Parolayı onayla</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Profili geri yükle</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Anahtar okunamadı: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Anahtar yazılamadı: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Anahtar silinemedi: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Üçüncü taraf lisansları</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Yeterli depolama alanı yok.
Yalnızca Hafif Mod etkinleştirilebilir</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Değişiklikler yeniden başlattıktan sonra geçerli olur</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Hafif Zincir</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Kullanılabilir depolama</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Depolama yükleniyor...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Yerel reklam engelleyici</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Reklam engelleme Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Yerel filtreleme yapılandırılmadı: yüklenecek filtre listesi yok.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>yerel olarak, konumunuz</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>yapılandırılmadı</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Bağlantı için bölge seçin</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>yerel olarak, konumunuz</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Bağlantı için bölge seçin</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Bir ülke seçin, sizi oradaki sunuculara bağlayalım</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Henüz hiçbir VPN düğümü ülke sunmuyor.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Bağlantı için bölge seçin</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Henüz hiçbir VPN düğümü ülke sunmuyor.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Günlükleri dışa aktar</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Paylaşmak için bir dosyaya dokunun</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Günlük bulunamadı</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>en yeni</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Bu arama çok uzun sürüyor</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Eski satırlar bu görünümden kaldırıldı; günlük dosyası onları saklıyor.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Günlüklerde ara...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Günlük: metin kopyalandı.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Günlük: işlev kopyalandı.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>genel</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>yerel</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Hatalı e-posta veya parola</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Girdiğiniz e-posta veya parola hatalı. Lütfen kimlik bilgilerinizi kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Profil bulunamadı</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Eşleşen profil bulunamadı.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Oturum açmayı onayla</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Bir dahaki sefere otomatik oturum açılsın mı?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Dosyalar dönüştürülüyor…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Oturum açma</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Bu seçeneği etkinleştirirseniz uygulama giriş bilgilerinizi hatırlar ve bir sonraki açılışta sizi otomatik olarak oturum açtırır.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Bunu yalnızca güvendiğiniz kişisel bir cihazda kullanın.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Oturum açma hatası</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Biyometri</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 kullan</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Biyometri kullan</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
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
        <translation>Özel</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Ekranda kurtarma kelimeleri veya bir anahtar varken hata raporları duraklatılır</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Gerekli izinlere erişim verilmedi.&lt;br&gt;
            Uygulama devam edemez ve kapatılacak.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>VPN&apos;i çalışır durumda tut</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android, pil tasarrufu için VPN&apos;i arka planda durdurabilir. Bağlantınızın kesilmemesi için Mirelk&apos;in kısıtlamasız çalışmasına izin verin</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Bir daha sorma</translation>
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
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Cüzdan</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Aynı anda uygulamanın yalnızca bir örneği çalışabilir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>Madencilik</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Yeterli depolama alanı yok.
Yalnızca Hafif Mod etkinleştirilebilir</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Bu işlem tüm zinciri indirir. Madenciliğe başlamaya hazır mısınız?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Bu işlem indirilen zincir verilerini siler. Madenciliği durdurmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Tam zincir indirmesi başladı</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Madencilik durduruldu</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine için denetimler oluşturuluyor...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Ağ etkin</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Ağa bağlanılıyor...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Ağ </translation>
    </message>
    <message>
        <source>active</source>
        <translation>etkin</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>etkin değil</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Cüzdanlarım</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Net değer</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Yeni cüzdan ekle</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Adsız</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Henüz eş yok. Bir ağa katılmak için Mirelk&apos;i bir düğümün adresiyle başlatın:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Ağ ile eşitleniyor…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Yatırıldı</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Çek</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Madencilik ödülü</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Hiç bildiriminiz yok</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES PANOYA KOPYALANDI</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Yatırma cüzdanı</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Spot cüzdan</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>VPN bağlantısı başarısız</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Gizli mod </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>etkinleştirildi</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>devre dışı bırakıldı</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>VPN&apos;e güvenle&lt;br&gt;bağlanmak için dokunun</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Verilerinizi tek tıkla koruyun</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Bağlantı durumu</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Güvenli şekilde bağlı olup olmadığınızı&lt;br&gt;kontrol edin. VPN korumanızdan haberdar olun</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Konum seçimi&lt;br&gt;ve bağlantı bilgisi</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Devam etmek için kullanılabilir seçenekler listesinden bir konum seçin</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Cüzdan erişimi</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Bakiyenizi ve kazancınızı takip edin.&lt;br&gt;Kazdığınız her şey tek yerde</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Bildirimler ve ayarlar</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Uyarıları ve tercihleri buradan yönetin.&lt;br&gt;Bir kez ayarlayın, hep keyfini çıkarın.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Kalan depolama alanınız&lt;br&gt;burada gösterilir</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Dosyaları ada göre arayın</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Seçenekler için basılı tutun</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Tahmini bakiyeniz</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Kripto varlıkların değeri&lt;br&gt;sürekli değişir</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Son işlemleriniz&lt;br&gt;burada görünür</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Başka bir cüzdan oluşturmak için dokunun&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>KELT bakiyeleri, etkin&lt;br&gt;cüzdanı değiştir</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Adım </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Bağlantı verisi yok</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Bağlantılar:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>ilk:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Otomatik güncelle</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Bağlantıları güncelle</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Kullanılabilir bağlantı yok</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Yalnızca Latin harflerine izin verilir</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Galeri</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Şu olarak devam et:</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Birden fazla profil bu kimlik bilgilerini paylaşıyor. Oturum açmak için birini seçin.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Kapatmak için herhangi bir yere dokunun</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Kapatmak için Esc&apos;ye basın</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Ostrel cüzdanına KELT yatır</translation>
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
        <translation>Bekleyin — VPN yalnızca uygulama açıkken çalışır. Çıkıp gizliliğinizden de vazgeçmek mi istiyorsunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Hesap oluşturarak
şunları kabul edersiniz:</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Giriş bilgilerinizin güvenliğinden&lt;br&gt;yalnızca siz sorumlusunuz.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Bu bilgiler kaybolursa şirket&lt;br&gt;hesabınıza erişimi geri getiremez.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Hesabınızla yapılan tüm işlemler&lt;br&gt;size ait sayılır.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Kurtarma ifadesi kopyalandı</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX kopyalandı</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Kurtarma ifadeniz</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Bu, size özel 24 kelimelik kurtarma ifadenizdir. Profilinize yeniden erişmenin tek yoludur. Yazın ve güvenli bir yerde saklayın — tercihen çevrimdışı ve göz önünde olmayan bir yerde.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Kurtarma ifadesi</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX ifadesi (kullanıcı adı ve parolayla şifreli)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Kurtarma ifademi kaybedersem profilime ve fonlarıma erişimimi kalıcı olarak kaybedeceğimi anlıyorum</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Kurtarma ifademi asla kimseyle paylaşmamam gerektiğini anlıyorum</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Bu dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Bir cüzdan adı girin</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Cüzdan adı daha kısa olmalı</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Cüzdanı yeniden adlandır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Cüzdanlarıma dön</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Kamera erişimi bekleniyor…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Bu cihazda kamera bulunamadı.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Kamera erişimi reddedildi. Kod taramak için sistem ayarlarından izin verin.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Kamerayı bir ödeme QR koduna doğrultun</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Mirelk veri klasörünü seçin</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Tam bir klasör yolu girin, örneğin %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Mirelk verileri için bir klasör seçin</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Bu klasörü kullan</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Lütfen Tarvel verileri için bir klasör seçin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Alınan</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gönderilen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>2 GB&apos;tan az boş depolama alanınız kaldı.&lt;br&gt;Tam ödül almak için daha fazla alan gerekiyor.&lt;br&gt;Aksi hâlde uygulama Hafif Zincir Moduna geçer.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Bu mesajı bir daha gösterme</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Çeviri mevcut değil</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Dil değiştirildi</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Dışa aktarmayı onayla</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Biyometriyi kapatmayı onayla</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Biyometrik doğrulama başarısız. Ayar değiştirilmedi</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Bu, anahtarları yalnızca bu cihazdan kaldırır. Profilin kendisi kalır. Onaylamak için kullanıcı adınızı ve parolanızı girin.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Kullanıcı adı veya parola hatalı</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Profil silinemedi</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Oturumu kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Bu, bu cihazdaki tüm profilleri ve tüm kullanıcı verilerini kaldırır, ardından uygulamayı kapatır. Dışa aktarılmamış profiller kurtarılamaz.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Her şeyi kaldır</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN kullanan uygulamalar</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN&apos;i atlayan siteler</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Dışa aktarma, kullanıcı adı, kimlik bilgileri</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, içerik filtreleri</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Uygulamanın kilidini parola yazmadan açın</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Öğreticiyi göster</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Uygulamayı yeniden tanıyın</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Sürüm, lisanslar, bağlantılar</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Geliştirici menüsü</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Test araçları</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Veri klasörü</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Profilin saklandığı yer</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Veri klasörü değiştirildi. Uygulamak için Mirelk&apos;i yeniden başlatın. Mevcut veriler taşınmaz.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Hesap&apos;a taşındı</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Oturum açma seçenekleri</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Tekrar hoş geldiniz</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Profilinizi oluşturun</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Bu cihaz oturumunuzu nasıl ele almalı</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Mirelk&apos;e giriş yapın</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Başlamak için bilgilerinizi girin</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Parolayı onayla</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>İlk düğüm</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>Sunucu IP: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Geçersiz IP adresi</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Hesap güvenliği sorumluluğumu anlıyor ve kabul ediyorum</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Bir dahaki sefere otomatik oturum açılsın mı?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Yalnızca güvendiğiniz bir cihazda kullanın</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Kaydol</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Oturum açmaya dönülsün mü?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Zaten hesabınız var mı?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Hesabınız yok mu?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Hesap oluştur</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Başka bir profil mi gerekiyor?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>GERÇEK GİZLİLİĞİ
KEŞFETMEYE BAŞLAYIN</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Geleneksel VPN&apos;ler güven ister. Biz buna gerek bırakmıyoruz — kayıt yok, merkezi sunucu yok, her kullanıcı bir düğüm.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Merkeziyetsiz ve gerçekten anonim</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Kayıt yok, merkezi sunucu yok</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Yerel kısıtlamalar olmadan özgürce gezinin</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Her yerden her siteye erişin</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Hepsi bir arada gizlilik</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, güvenli depolama ve özel mesajlaşma</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Yeni cüzdan oluşturuldu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Klasörler </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Son dosyalar</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Merhaba, güvenli depolamanın avantajlarını keşfedin!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Merhaba! Burada kişisel dosyalarınızı güvenle saklayabilirsiniz.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Bu merkeziyetsiz bir depolama — bulut depolamadan veya sıradan bir sabit diskten daha güvenli.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Bir dosya yüklediğinizde parçalara ayrılır.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Her parça şifrelenir ve ağdaki farklı düğümlere gönderilir.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Dosyaya ihtiyaç duyduğunuzda bu şifreli parçalardan yeniden birleştirilir.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Sizden başka kimse erişemez. Dosya hiçbir zaman tek bir yerde ya da bütünüyle cihazınızda saklanmaz.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Ne sakladığınızı sizden başka kimse bilmez.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Biz bile içeriği göremeyiz. Her şey doğrudan cihazınızda şifrelenir.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Veri güvenliği konusunda endişelenmeden dosya yükleyebilir ve klasör oluşturabilirsiniz.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Belgeleri, medya dosyalarını veya her türlü hassas bilgiyi saklamak için kullanışlıdır.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>&quot;Dosya ekle&quot; veya &quot;Klasör oluştur&quot;a dokunup ihtiyacınız olanı yükleyin.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Merhaba! Mirelk&apos;in neden sıradan bir VPN&apos;den daha iyi olduğunu öğrenin.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Sıradan bir VPN&apos;de trafiğinizi hizmetin sahibi olan şirket görebilir.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Verilerinizi izleyebilir veya saklayabilir.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk&apos;in merkezi sunucuları yoktur.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Ağ, diğer kullanıcıların cihazlarından oluşur.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Trafiğiniz şifrelenir, parçalara ayrılır ve farklı cihazlar üzerinden yönlendirilir.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Böylece kimse nereye gittiğinizi göremez ya da bu etkinliği size bağlayamaz.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Üstelik Mirelk ile bağlantınız üzerinden yasa dışı trafik geçirmek teknik olarak imkânsızdır.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Sıradan VPN&apos;lerde, özellikle ücretsizlerde, bağlantınız haberiniz olmadan başkalarının amaçları için kullanılabilir.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Keyfini çıkarın, teknik bildirimleri açmayı unutmayın, iletişimde kalalım.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Merhaba! Bu, hiçbir kişisel veriye bağlı olmayan merkeziyetsiz kripto cüzdanınız.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Onu güvenli kılan da bu.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Kripto para kullanıyorsanız bu çözüme gönül rahatlığıyla güvenebilirsiniz.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Tipik bir merkeziyetsiz cüzdandan bile daha güvenlidir.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Cüzdanımız DFS ve Ostrel ağı üzerinde çalışır.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Böylece IP adresiniz, konumunuz ve diğer kişisel verileriniz işlemlerinize bağlanmaz.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Burada KELT token&apos;ları ve diğer kripto paraları saklayabilir, alabilir ve gönderebilirsiniz.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Merhaba! Kazanmak isterseniz bir düğüm çalıştırıp Ostrel ağını destekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Ağ trafiğinin bir kısmı cihazınızdan geçer.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Bunun için KELT token&apos;ı olarak ödül alırsınız.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Bitcoin madenciliğine benzer, ama karmaşık hesaplamalar veya özel donanım gerekmez.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Sadece kaynaklarınızı paylaşır, ağın daha hızlı çalışmasına ve büyümesine yardım edersiniz.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Düğümlerin nasıl çalıştığı ve ne kadar kazanabileceğiniz hakkında daha fazlasını blogumuzda bulabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Veltrine hazırlanıyor...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Veltrine indiriliyor...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Ağdan veri alınıyor...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Bağlantı bekleniyor...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>bölüm</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Veltrine bütünlüğü denetleniyor...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine için denetimler oluşturuluyor...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Aktörler indiriliyor...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Tamamlanıyor...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>aktör</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Web sitesini açmak için &lt;b&gt;Tamam&lt;/b&gt;&apos;a tıklayın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Güncelleme gerekli&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Lütfen en son sürümü şuradan indirin: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sürüm uyuşmazlığı&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Düğüm sürümünüz diğer düğümün desteklediğinden daha yeni. Lütfen düğümün güncellenmesini bekleyin ya da şuradan daha eski bir istemci sürümü kullanın: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ağ uyumsuzluğu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Lütfen güncellenmiş istemciyi şuradan indirin: </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Cüzdan adresi boş.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Para adı hatası.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Tutar boş.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Cüzdan adresi geçerli değil.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>%1 kullanıcısı bulunamadı.
Kullanıcı adının doğru olduğundan emin olup tekrar deneyin.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Cüzdan yok</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>İçe aktarma verisi boş</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Kullanıcı adı ve parola boş.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Girdiğiniz kullanıcı adı veya parola hatalı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>JSON verisi boş</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>İçe aktarma hatası</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>İçe aktarma başarısız: dosya erişimi</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>İçe aktarma başarısız: dosya içeriği</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>İçe aktarma başarısız: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profil başarıyla içe aktarıldı!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Dışa aktarma başarısız: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Dışa aktarma başarısız: dosya yolu</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Dışa aktarma başarısız: dosya erişimi</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Dışa aktarma başarısız: dosya yazma</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profil dosyaya kaydedildi!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Filtre seçilmedi</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>İndiriliyor… %2 listeden %1 diskte</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Günlük bulunamadı</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Yeterli boş alan yok</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Bir klasör seçin</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Dosyaları aç</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Bir dosya aç</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Bu klasör boş</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>YENİ</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Buraya dokunun</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Buraya tıklayın</translation>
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
        <translation>20 Mayıs, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Cüzdanlar</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Bir rapor en fazla %1 görsel içerir</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Hata raporu gönderildi! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hata: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Hata: düzenlenen görsel kaydedilemedi</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görseller</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Hata raporu göndermek için Tracker API token&apos;ınızı girin.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Hata izleyici yapılandırılmadı</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Token&apos;ınızı şuradan alın:</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Hata raporu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Açıklama (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Hata izleyici yapılandırılmadı</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Bir rapor en fazla %1 görsel içerir</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Bir görsel %1 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Beklenmeyen sunucu yanıtı: sorun kimliği yok</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Son işlemler</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>İşlem yok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Madencilik ödülü</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Basım</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Transfer ayrıntıları</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Tutar kopyalandı</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Gönderen</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Gönderen kopyalandı</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Alıcı kopyalandı</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash kopyalandı</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Bölüm kopyalandı</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Tarih kopyalandı</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Madencilik ödülü</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Basım</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Onaylandı</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Cüzdanlarıma dön</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>İşlem başarılı!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>İşlem başarısız!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Güncelleme gerekli</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;%1&lt;/b&gt; sürümüne</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>veya şuradan indirin:</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Uygulamayı güncelle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Kullanıcı adı 5 karakterden uzun olmalı</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Kullanıcı adı 30 karakterden kısa olmalı</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Kullanıcı adı rakamla başlayamaz</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Kullanıcı adı yalnızca harf, rakam, alt çizgi ve nokta içerebilir</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Kullanıcı adı alt çizgi veya noktayla başlayamaz ya da bitemez</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Kullanıcı adı art arda alt çizgi veya nokta içeremez</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Kullanıcı adı en az 2 harf içermeli</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Kullanıcı adı bir alan adına benzeyemez</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Kullanıcı adı yasak kelimeler içeriyor</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Kullanıcı adı resmî adlar veya marka adları içeremez</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Bu kullanıcı adı zaten var</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abhazya</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Åland Adaları</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Arnavutluk</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Cezayir</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikan Samoası</translation>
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
        <translation>Antigua ve Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Arjantin</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Ermenistan</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Avustralya</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Avusturya</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaycan</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Azor Adaları</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamalar</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreyn</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Balear Adaları</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeş</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>Bask Bölgesi</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belçika</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivya</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Sint Eustatius ve Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna-Hersek</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsvana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brezilya</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Britanya Kolumbiyası</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britanya Hint Okyanusu Toprakları</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britanya Virjin Adaları</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaristan</translation>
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
        <translation>Kamboçya</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>Kanarya Adaları</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Yeşil Burun Adaları</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Yeşil Burun Adaları</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Cayman Adaları</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Orta Afrika Cumhuriyeti</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Çad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Şili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Çin</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Cocos Adaları</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Cocos Adası</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolombiya</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komorlar</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cook Adaları</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Korsika</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kosta Rika</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Hırvatistan</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Küba</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kıbrıs</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Çekya</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Çek Cumhuriyeti</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Kongo Demokratik Cumhuriyeti</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Kongo Demokratik Cumhuriyeti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Cibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominik Cumhuriyeti</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Doğu Timor</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Doğu Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Mısır</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>İngiltere</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvator Ginesi</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritre</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonya</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiyopya</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Avrupa Birliği</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falkland Adaları</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faroe Adaları</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandiya</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Fransa</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Fransız Polinezyası</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Galapagos Adaları</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambiya</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gürcistan</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Almanya</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Cebelitarık</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Yunanistan</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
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
        <translation>Gine-Bissau</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Gine-Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gine</translation>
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
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Macaristan</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>İzlanda</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Hindistan</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Endonezya</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>İran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>İrlanda</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Man Adası</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>İsrail</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>İtalya</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Fildişi Sahili</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonya</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Ürdün</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakistan</translation>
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
        <translation>Kosova</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuveyt</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kırgızistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonya</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lübnan</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberya</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lihtenştayn</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litvanya</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lüksemburg</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Makao</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malavi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malezya</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivler</translation>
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
        <translation>Marshall Adaları</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Marshall Adası</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Moritanya</translation>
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
        <translation>Meksika</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronezya</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monako</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Moğolistan</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Karadağ</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Fas</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibya</translation>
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
        <translation>Hollanda</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hollanda</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Yeni Zelanda</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Nijer</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nijerya</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk Adası</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Kuzey Kore</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Kuzey Kıbrıs</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Kuzey Mariana Adaları</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Kuzey Mariana Adaları</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveç</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Umman</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Orkney Adaları</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Osetya</translation>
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
        <translation>Filistin Toprakları</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Filistin</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Yeni Gine</translation>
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
        <translation>Filipinler</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Pitcairn Adaları</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonya</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portekiz</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Riko</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>Rapa Nui</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Kuzey Makedonya</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Makedonya Cumhuriyeti</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Kongo Cumhuriyeti</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romanya</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusya</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Saba Adası</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Batı Sahra</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Sahra Demokratik Arap Cumhuriyeti</translation>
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
        <translation>São Tomé ve Príncipe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>São Tomé ve Príncipe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardinya</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Suudi Arabistan</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>İskoçya</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Sırbistan</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seyşeller</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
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
        <translation>Slovakya</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenya</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomon Adaları</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Somaliland</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Güney Afrika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Güney Kore</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Güney Sudan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>İspanya</translation>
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
        <translation>Saint Vincent ve Grenadinler</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Saint Vincent ve Grenadinler</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Esvatini</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Svaziland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>İsveç</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>İsviçre</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Suriye</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tayvan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tacikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanya</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tayland</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>Tibet</translation>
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
        <translation>Transdinyester</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad ve Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunus</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkiye</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Türkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks ve Caicos Adaları</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Turks ve Caicos Adaları</translation>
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
        <translation>Ukrayna</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Birleşik Arap Emirlikleri</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Birleşik Krallık</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Birleşmiş Milletler</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Amerika Birleşik Devletleri</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Özbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>ABD Virjin Adaları</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Virjin Adaları</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Galler</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambiya</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktika</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmas Adası</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Fransız Guyanası</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Fransız Güney Toprakları</translation>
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
        <translation>Yeni Kaledonya</translation>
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
        <translation>Saint Pierre ve Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis ve Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Güney Georgia ve Güney Sandwich Adaları</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts ve Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard ve Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>ABD Küçük Dış Adaları</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Bağlantı son aşamada. Artık durdurulamaz.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Henüz hiçbir konum sunulmuyor. Birazdan tekrar deneyin.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>düğüm</translation>
    </message>
    <message>
        <source>node</source>
        <translation>düğüm</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Mirelk&apos;in gelişmiş güvenliğini 40 saniyede öğrenin!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Burada kapatılan uygulamalar VPN dışından gider — sağlayıcınız trafiklerini görebilir. Yeniden bağlandıktan sonra geçerli olur</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Uygulama ara</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Tümü VPN üzerinden</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Tümü doğrudan</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>VPN üzerinden</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Atlanan</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Bir site adresi girin, ör. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Bu siteler VPN dışından gider, bu yüzden sağlayıcınız onları görebilir. Alt alan adları dahil. Bazı tarayıcılar bir siteyi yine de VPN üzerinden gönderebilir. Yeniden bağlandıktan sonra geçerli olur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>uygulanmadı</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Yapılandırılmadı</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n açık</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>VPN ayarları</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Ek sunucular gerçek IP&apos;nizi çıkış düğümünden gizler. Daha yavaş, daha gizli</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Site adreslerini hangi sunucu arar</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>İçerik filtreleri</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Reklamlar, kötü amaçlı yazılım, kumar, yetişkin siteleri</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN kullanan uygulamalar</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN&apos;i atlayan siteler</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Depolama optimize ediliyor...&lt;br&gt;Lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Güvenli mod etkin.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>İşlem </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> onaylandı.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> onaylanmadı.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>İşlem onaya gönderildi.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, sizin için bir cüzdan rehberimiz var.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Madencilik hakkında bilgi edinin.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Bağlı eş yok: bakiyeler ağı bekliyor.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Zincir eşitleniyor: bakiyeler ardından gelecek.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Madenciliği durdur</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Madenciliği başlat</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Çek</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Yatır</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Adresi kopyala</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES PANOYA KOPYALANDI</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Cüzdanı yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Adresi kopyala</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES PANOYA KOPYALANDI</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Cüzdanı yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Cüzdanlar</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Cüzdan adı kaydedilmedi: ağa henüz ulaşılamadı.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Madencilik ödülü olarak %1 KELT aldınız</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Basılmış %1 KELT aldınız</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>%2 kullanıcısından %1 KELT aldınız</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>%2 kullanıcısına %1 KELT gönderdiniz</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>%1 KELT aldınız</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>GERÇEK GİZLİLİĞİ
KEŞFETMEYE BAŞLAYIN</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Geleneksel VPN&apos;ler güven ister. Biz buna gerek bırakmıyoruz — kayıt yok, merkezi sunucu yok, her kullanıcı bir düğüm.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Merkeziyetsiz ve gerçekten anonim</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Kayıt yok, merkezi sunucu yok</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Yerel kısıtlamalar olmadan özgürce gezinin</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Her yerden her siteye erişin</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Hepsi bir arada gizlilik</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, güvenli depolama ve özel mesajlaşma</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Zaten bir profilim var</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Cüzdanlarıma dön</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Aynı cüzdana para göndermeye çalışıyorsunuz</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Ödemeyi onayla</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Şuraya çek</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Cüzdan adresi değil</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Kullanılabilir</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Alınacak tutar</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Ağ ücreti</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Cüzdan eşitleniyor — bakiye güncellendiğinde gönderim kullanılabilir olacak</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Gönderilecek cüzdanı seçin</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Cüzdanda bulunan bir tutar girin</translation>
    </message>
</context>
</TS>
