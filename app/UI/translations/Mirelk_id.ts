<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Didukung oleh Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Lisensi pihak ketiga</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Nama pengguna berhasil dihapus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Nama pengguna berhasil disimpan</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Ubah nama pengguna</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Nama ini publik: orang lain menemukan Anda dengannya, dan nama ini unik di seluruh jaringan. Anda bisa mengubahnya nanti.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 sampai 30 karakter · huruf Latin, angka, titik, dan garis bawah · minimal dua huruf · tidak boleh diawali angka, titik, atau garis bawah</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Folder baru</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Unggah file</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Folder baru</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Unggah file</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Disalin ke papan klip</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>ID iklan kosong (build debug, belum diambil, atau dibatasi pengguna)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>ID AppsFlyer kosong (build debug atau SDK belum dimulai)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Belum ada atribusi (build debug, atau SDK belum melaporkannya)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Seluruh data disalin ke papan klip</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Tidak ada data AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Atribusi</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>ID iklan</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>ID AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Sumber instalasi</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Konversi AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Kembali ke dompet saya</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Perkiraan saldo</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Saldo saat ini</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Penambangan aktif</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Hentikan penambangan</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Mulai menambang</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Diminta saat masuk otomatis dan sebelum mengekspor profil</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Ini menjaga sesi yang sudah tersimpan di perangkat ini: aplikasi meminta sidik jari atau wajah Anda sebelum memasukkan Anda otomatis dan sebelum memberikan salinan profil Anda.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Ini tidak menggantikan kata sandi dan tidak mengenkripsi apa pun dengan sendirinya — masuk secara manual tetap berfungsi seperti biasa.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>terpakai dari</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nama login</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Sambung cepat</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Pemblokiran iklan aktif</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Tidak dapat tersambung: layanan Tarvel VPN tidak berjalan.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN terputus. Layanan VPN berhenti secara tak terduga.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Gagal memulai filter lokal</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>Koneksi VPN terputus: rantainya tidak lagi menjangkau internet.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>Koneksi VPN terputus: layanan VPN berhenti.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>Koneksi VPN terputus: tidak ada internet melalui rantainya.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>Koneksi VPN berakhir: tidak ada lalu lintas terlalu lama.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Koneksi VPN tidak dapat dipulihkan: tidak ada internet melalui rantainya.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Lalu lintas Anda tetap diblokir sampai Anda terhubung kembali atau memutuskan sambungan.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Lalu lintas Anda tidak terlindungi sampai Anda terhubung kembali.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>MENYAMBUNG</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN TERSAMBUNG</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN TIDAK TERSAMBUNG</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Blokir iklan</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Menyembunyikan sebagian besar iklan di aplikasi dan situs web</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite menghentikan jaringan iklan besar, termasuk milik Google. Pro menambahkan ekor panjang serta pelacak dan analitik tersembunyi</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Blokir malware &amp; phishing</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Melindungi Anda dari situs penipuan dan virus yang mencuri kata sandi dan uang</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite mencakup ancaman yang sudah lama dikenal. Pro diperbarui setiap hari dan menangkap situs penipuan baru sebelum menyebar</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Blokir judi</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Memblokir situs kasino dan taruhan</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Blokir situs dewasa</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Menyembunyikan situs web dewasa. Berguna di perangkat keluarga</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite mencakup situs yang terkenal. Pro juga menangkap situs cermin dan ekor panjang yang terlewat oleh Lite</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Memblokir konten yang tidak diinginkan di setiap aplikasi selama VPN tersambung. Daftar Lite bekerja seketika tanpa terasa; daftar Pro memblokir jauh lebih banyak dan membuat penyambungan sedikit lebih lama</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Belum dikonfigurasi</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Perubahan berlaku setelah Anda menyambung ulang</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Daftar Pro berisi ratusan ribu domain — penyambungan sedikit lebih lama dan aplikasi memakai lebih banyak sumber daya</translation>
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
        <translation>Jika sebuah situs rusak, kembalikan filternya ke Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Koneksi acak</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>mana saja yang tersedia</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>node</translation>
    </message>
    <message>
        <source>node</source>
        <translation>node</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Folder Baru</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Folder baru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Buat</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Folder tanpa judul</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Nama atau simbol token ini dicadangkan</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Nama atau simbol token ini tidak diizinkan</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Atur nama token</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Atur simbol token</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Atur jumlah token</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Alamat pengelola</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Buat warna</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Buat token</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Dompet tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Buat dompet baru</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nama dompet</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opsional</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Koin dompet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Buat</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Nama login atau kata sandi saat ini salah</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Nama login dan kata sandi diubah</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Nama login dan kata sandi</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Keduanya tidak disimpan di mana pun: keduanya adalah kunci yang mengenkripsi profil Anda. Mengubahnya akan mengenkripsi ulang profil di perangkat ini.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Nama login saat ini</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Kata sandi saat ini</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Nama login baru</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Kata sandi baru</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Ulangi kata sandi baru</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>HEX yang Anda ekspor akan berubah</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Ekspor lagi setelah perubahan. Frasa seed Anda tetap sama.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ubah</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Yakin ingin menghapus folder ini?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Putuskan profil</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Ini hanya menghapus profil dari perangkat ini. Profilnya sendiri tidak dihapus: profil hidup di jaringan, dan Anda bisa masuk lagi di perangkat mana pun dengan frasa seed, file, atau HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Catatan yang sudah diterbitkan ke jaringan tetap di sana — buku besar terdistribusi tidak punya pemilik yang dapat menariknya.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Simpan frasa seed, file, atau HEX Anda: salinan itulah cara Anda masuk kembali. Tanpanya, tidak ada jalan kembali ke profil ini.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Putuskan di perangkat ini</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Kembali ke Dompet saya</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ALAMAT DISALIN KE PAPAN KLIP</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Gambar tidak dapat disiapkan</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Tampilkan layar penuh</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Jumlah yang diminta (opsional)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Alamat setoran</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Bagikan alamat</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Gambar alamat sudah siap.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Salin gambar</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Simpan gambar</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>GAMBAR DISALIN KE PAPAN KLIP</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Gambar PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Gambar tidak dapat disimpan</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu Pengembang</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Sakelar dan layar untuk pengujian. Semua ini mengubah perilaku aplikasi — biarkan saja jika Anda tidak tahu fungsinya.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Aktifkan Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Kirim laporan crash dan bug ke pelacak masalah</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Peer yang sedang berkomunikasi dengan node ini</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Baca log sesi saat ini di dalam aplikasi</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Ekspor log</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Pilih sesi dan bagikan file lognya</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribusi</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Dari mana instalasi ini dilaporkan berasal</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filter konten</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Daftar blokir mana yang mencapai terowongan, dan kapan</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Hapus profil dan semua data pengguna</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Menghapus semua profil di perangkat ini dan menutup aplikasi</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu Pengembang</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Aktifkan Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Ekspor log</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Menunggu koneksi jaringan</translation>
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
        <translation>file</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Gagal menghapus file</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Belum ada peer. Halaman Lokasi menjelaskan cara bergabung ke jaringan.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>File tidak ditemukan</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Jalur ekspor tidak valid</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Ruang kosong tidak cukup untuk mengekspor file</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Gagal mengekspor file</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>File sudah ada di jalur tersebut</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>File diekspor</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Pemilik tidak valid</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Gagal membuat folder</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Folder induk tidak ditemukan</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Induk bukan folder</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Nama folder tidak valid</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Gagal menghapus folder</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Masukkan alamat DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Server DNS ini tidak merespons</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>DNS khusus</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Alamat DNS, mis.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Memeriksa…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Server DNS mengubah nama situs menjadi alamat. Permintaan tetap di dalam terowongan; server penyaring juga memblokir malware atau konten dewasa di setiap aplikasi</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Server Anda sendiri</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Bawaan — tanpa pengaturan</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Letakkan file di sini untuk mengunggah</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Tidak ada hasil</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Folder Anda kosong</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Penyimpanan Anda kosong</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>tambahkan file pertama Anda</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>IP Anda</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>frasa</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Frasa pemulihan disalin</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX disalin</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profil diekspor.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Pilih folder untuk file profil</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Simpan di sini</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Ekspor sebagai file</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Ekspor sebagai HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Ekspor sebagai frasa</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>File terenkripsi. Siapa pun yang memilikinya bersama kredensial Anda dapat masuk sebagai Anda.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Satu baris, dienkripsi dengan nama login dan kata sandi Anda saat ini. Ubah salah satunya dan baris ini tidak berfungsi lagi.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 kata berurutan. Kata-kata ini memulihkan profil dengan sendirinya, apa pun kata sandinya.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nama file</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Terikat pada nama login dan kata sandi Anda saat ini.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Saya mengerti bahwa data dompet saya akan dienkripsi dengan aman menggunakan nama login dan kata sandi saya.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Saya mengerti bahwa jika file pemulihan hilang, saya akan kehilangan akses ke dompet dan dana saya selamanya.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Saya mengerti bahwa jika %1 pemulihan hilang, saya akan kehilangan akses ke dompet dan dana saya selamanya.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Saya mengerti bahwa saya tidak boleh membagikan %1 pemulihan kepada siapa pun</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Ekspor profil</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Salin %1 pemulihan</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frasa</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>File tidak ditemukan</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Ekspor profil</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Salinan profil Anda memungkinkan siapa pun yang memilikinya masuk sebagai Anda. Simpan di tempat yang hanya bisa Anda jangkau.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Sebagai file</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>File .profile terenkripsi yang Anda simpan dengan aman</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Sebagai frasa</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 kata untuk dicatat. Tetap berlaku setelah kata sandi diubah</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Sebagai HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Satu baris yang terikat pada nama login dan kata sandi saat ini</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Konfirmasi ekspor</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Agar dompet aman dipakai dan mudah dipulihkan, ekspor profil Anda dan simpan di tempat yang aman:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nama file</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Ekspor profil...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Lewati&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Ekspor profil</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Simpan salinan untuk memulihkan profil ini</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Nama publik yang dipakai orang lain untuk menemukan Anda</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Nama login dan kata sandi</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Ubah pasangan yang mengenkripsi profil Anda</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Keluar di perangkat ini, profil tetap ada</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Putuskan profil</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Hapus kuncinya hanya dari perangkat ini</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>File dienkripsi</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>File didekripsi</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Perjanjian Kerahasiaan 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 Mei, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Ruang kosong tidak cukup untuk mengunggah file</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nama sudah ada</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>belum ada yang diunduh</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>diperbarui %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>belum diunduh</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>diunduh %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>diperiksa %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filter konten</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Daftar di disk</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Daftar yang dikonfigurasi</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Tidak ada filter yang aktif</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Paksa perbarui</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Folder dibuat: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Folder dihapus</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Ekspor sebagai frasa</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Ekspor sebagai HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Ekspor sebagai file</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Lalu lintas diblokir: koneksi VPN terputus</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Sembunyikan hadiah penambangan</translation>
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
        <translation>File profil</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Frasa seed</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Frasa tidak dapat divalidasi</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, nama login, atau kata sandi salah</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Frasa salah</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Kembali ke Login</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Pulihkan profil Anda</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Atur kredensial Anda</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Pilih cara Anda menyimpan profil</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Ini adalah kredensial baru untuk perangkat ini</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Masukkan nama login dan kata sandi file ini</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Tempel HEX yang Anda ekspor dari profil ini</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Pilih file .profile yang Anda ekspor</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Masukkan ke-24 kata secara berurutan</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 kata yang Anda catat</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Yang Anda ekspor, dikunci dengan nama login dan kata sandi Anda</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>File .profile yang Anda ekspor dari aplikasi</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 dari 24 kata</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Masukkan HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Pilih File Profil untuk Impor</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Pilih File...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nama login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Konfirmasi kata sandi</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Pulihkan Profil</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Gagal membaca kunci: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Gagal menulis kunci: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Gagal menghapus kunci: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Lisensi pihak ketiga</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Penyimpanan tidak cukup.
Hanya Mode Ringan yang dapat diaktifkan</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Perubahan berlaku setelah dimulai ulang</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Rantai Ringan</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Penyimpanan tersedia</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Memuat penyimpanan...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Pemblokir iklan lokal</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Pemblokiran iklan Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Penyaringan lokal belum dikonfigurasi: tidak ada daftar filter untuk dimuat.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>secara lokal, lokasi Anda</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>belum dikonfigurasi</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Pilih Wilayah untuk koneksi</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>secara lokal, lokasi Anda</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Pilih Wilayah untuk koneksi</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Pilih negara dan kami akan menyambungkan Anda ke servernya</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Belum ada node VPN yang menawarkan negara.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Pilih Wilayah untuk koneksi</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Belum ada node VPN yang menawarkan negara.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Ekspor log</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Ketuk file untuk membagikannya</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Log tidak ditemukan</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>terbaru</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Pencarian ini terlalu lama</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Baris lama dihapus dari tampilan ini; file log tetap menyimpannya.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Cari log...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Log: teks disalin.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Log: fungsi disalin.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>publik</translation>
    </message>
    <message>
        <source>test</source>
        <translation>uji</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Email atau kata sandi salah</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Email atau kata sandi yang Anda masukkan salah. Periksa kredensial Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Profil tidak ditemukan</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Tidak ditemukan profil yang cocok.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Konfirmasi masuk</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Izinkan masuk otomatis lain kali?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Konversi file sedang berlangsung…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Jika opsi ini diaktifkan, aplikasi akan mengingat kredensial Anda dan memasukkan Anda secara otomatis saat dibuka lagi.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Gunakan hanya di perangkat pribadi yang Anda percaya.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Kesalahan masuk</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Biometrik</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Gunakan %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Gunakan biometrik</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatis</translation>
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
        <translation>Khusus</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Laporan bug dijeda selama kata pemulihan atau kunci tampil di layar</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Yakin ingin keluar?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Akses ke izin yang diperlukan tidak diberikan.&lt;br&gt;
            Aplikasi tidak dapat melanjutkan dan akan ditutup.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Biarkan VPN tetap berjalan</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android dapat menghentikan VPN di latar belakang untuk menghemat baterai. Izinkan Mirelk berjalan tanpa batasan agar koneksi Anda tetap hidup</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Izinkan</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Jangan tanya lagi</translation>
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
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Penyimpanan</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Dompet</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk sudah berjalan.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Hanya satu instans aplikasi yang boleh berjalan pada satu waktu.</translation>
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
        <translation>Penambangan</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Penyimpanan tidak cukup.
Hanya Mode Ringan yang dapat diaktifkan</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Ini akan mengunduh rantai lengkap. Siap mulai menambang?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Ini akan menghapus data rantai yang telah diunduh. Yakin ingin berhenti menambang?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Unduhan rantai lengkap dimulai</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Penambangan dihentikan</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Membuat kontrol untuk Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Jaringan Aktif</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Menyambung ke jaringan...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Jaringan </translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktif</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>tidak aktif</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Dompet saya</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Kekayaan bersih</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Tambah dompet baru</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Tanpa nama</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Belum ada peer. Untuk bergabung ke jaringan, jalankan Mirelk dengan alamat sebuah node:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Menyinkronkan dengan jaringan…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Disetor</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Tarik</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Hadiah penambangan</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifikasi</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Anda tidak punya notifikasi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ALAMAT DISALIN KE PAPAN KLIP</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Dompet Setoran</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Dompet Spot</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Koneksi VPN gagal</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Mode senyap telah </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>diaktifkan</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>dinonaktifkan</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Ketuk untuk tersambung&lt;br&gt;dengan aman ke VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Lindungi data Anda dengan satu klik</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Status Koneksi</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Periksa apakah Anda tersambung dengan aman&lt;br&gt;atau tidak. Tetap waspada atas perlindungan VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Pilih Lokasi&lt;br&gt;&amp; Info Koneksi</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Untuk melanjutkan, pilih lokasi dari daftar opsi yang tersedia</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Akses Dompet</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Pantau saldo dan penghasilan Anda.&lt;br&gt;Semua hasil tambang di satu tempat</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Notifikasi &amp; Pengaturan</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Kelola peringatan dan preferensi di sini.&lt;br&gt;Atur sekali, nikmati selamanya.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Sisa ruang penyimpanan Anda&lt;br&gt;ditampilkan di sini</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Cari file berdasarkan nama</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Ketuk dan tahan untuk melihat opsi</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Perkiraan saldo Anda</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Nilai aset kripto&lt;br&gt;berubah secara dinamis</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Transaksi terbaru Anda&lt;br&gt;muncul di sini</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Ketuk untuk membuat dompet lain&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Saldo KELT, ganti dompet&lt;br&gt;aktif</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Langkah </translation>
    </message>
    <message>
        <source> of </source>
        <translation> dari </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Tidak ada data koneksi</translation>
    </message>
    <message>
        <source>no</source>
        <translation>tidak</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Koneksi:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>pertama:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Perbarui otomatis</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Perbarui koneksi</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Tidak ada koneksi tersedia</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Hanya huruf Latin yang diizinkan</translation>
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
        <translation>File</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Lanjutkan sebagai</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Beberapa profil memakai kredensial ini. Pilih satu untuk masuk.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Ketuk di mana saja untuk menutup</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Tekan Esc untuk menutup</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Setor KELT ke Dompet Ostrel</translation>
    </message>
</context>
<context>
    <name>QualitySignal</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 md</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Wait — the VPN only runs while the app is open. Quit and your privacy goes too?</source>
        <translation>Tunggu — VPN hanya berjalan selama aplikasi terbuka. Keluar dan kehilangan privasi juga?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Dengan membuat akun,
Anda mengakui bahwa</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Anda sepenuhnya bertanggung jawab&lt;br&gt;atas keamanan kredensial login Anda.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Perusahaan tidak dapat memulihkan akses ke&lt;br&gt;akun Anda jika kredensial ini hilang.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Semua tindakan yang dilakukan dengan akun Anda&lt;br&gt;akan dianggap sebagai tindakan Anda.</translation>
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
        <translation>Frasa pemulihan disalin</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX disalin</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Frasa Pemulihan Anda</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Ini adalah frasa pemulihan unik Anda yang terdiri dari 24 kata. Ini satu-satunya cara memulihkan akses ke profil Anda. Tuliskan dan simpan di tempat yang aman — sebaiknya offline dan tidak terlihat.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Frasa Pemulihan</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Frasa HEX (dienkripsi dengan nama login dan kata sandi)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Saya mengerti bahwa jika frasa pemulihan hilang, saya akan kehilangan akses ke profil dan dana saya selamanya</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Saya mengerti bahwa saya tidak boleh membagikan frasa pemulihan kepada siapa pun</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Yakin ingin menghapus file ini?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Masukkan nama dompet</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Nama dompet harus lebih pendek</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Ganti nama dompet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Kembali ke Dompet saya</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Menunggu akses kamera…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Tidak ada kamera di perangkat ini.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Akses kamera ditolak. Izinkan di pengaturan sistem untuk memindai kode.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Arahkan kamera ke kode QR pembayaran</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Pilih folder data Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Masukkan jalur folder lengkap, misalnya %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Pilih folder untuk data Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Gunakan folder ini</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Pilih folder untuk data Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Diterima</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Dikirim</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Sisa penyimpanan kosong Anda kurang dari 2 GB.&lt;br&gt;Untuk menerima hadiah penuh, perlu lebih banyak penyimpanan.&lt;br&gt;Jika tidak, aplikasi akan beralih ke Mode Rantai Ringan.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Jangan tampilkan pesan ini lagi</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Terjemahan tidak tersedia</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Bahasa diubah</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Konfirmasi ekspor</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Konfirmasi menonaktifkan biometrik</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Autentikasi biometrik gagal. Pengaturan tidak diubah</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Ini hanya menghapus kunci dari perangkat ini. Profilnya tetap ada. Masukkan nama login dan kata sandi untuk mengonfirmasi.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nama login atau kata sandi salah</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Profil tidak dapat dihapus</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Yakin ingin keluar dari akun?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Ini menghapus semua profil di perangkat ini dan semua data pengguna, lalu menutup aplikasi. Profil yang belum diekspor tidak dapat dipulihkan.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Hapus semuanya</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikasi yang memakai VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Situs yang melewati VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Ekspor, nama pengguna, kredensial</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filter konten</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Buka aplikasi tanpa mengetik kata sandi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Bahasa antarmuka</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Tampilkan tutorial</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Jelajahi aplikasi lagi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Versi, lisensi, tautan</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Menu Pengembang</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Alat untuk pengujian</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Folder data</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Tempat profil disimpan</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Folder data diubah. Mulai ulang Mirelk untuk menerapkan. Data yang ada tidak dipindahkan.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Dipindahkan ke Akun</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Opsi masuk</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Selamat datang kembali</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Buat profil Anda</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Bagaimana perangkat ini memperlakukan sesi Anda</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Mari masuk ke Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Masukkan data Anda untuk memulai</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nama login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Konfirmasi kata sandi</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Node pertama</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP server: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Alamat IP tidak valid</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Saya mengerti dan menerima tanggung jawab atas keamanan akun</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Izinkan masuk otomatis lain kali?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Gunakan hanya di perangkat yang Anda percaya</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Kembali ke masuk?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Sudah punya akun?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Belum punya akun?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Buat akun</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Perlu profil lain?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Buat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>MULAI MENJELAJAHI
PRIVASI SEJATI</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>VPN biasa menuntut kepercayaan. Kami menghilangkan kebutuhan itu — tanpa log, tanpa server pusat, setiap pengguna adalah node.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Terdesentralisasi &amp; benar-benar anonim</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Tanpa log, tanpa server pusat</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Menjelajah bebas, tanpa batasan lokal</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Akses situs apa pun dari mana saja</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privasi serba ada</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, penyimpanan aman, dan pesan pribadi</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Dompet baru berhasil dibuat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Folder </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder Baru</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>File terbaru</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Hai, pelajari manfaat penyimpanan aman!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Hai! Di sini Anda bisa menyimpan file pribadi dengan aman.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Ini penyimpanan terdesentralisasi — lebih aman daripada penyimpanan awan atau hard disk biasa.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Saat Anda mengunggah file, file itu dipecah menjadi beberapa bagian.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Setiap bagian dienkripsi dan dikirim ke berbagai node di jaringan.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Saat Anda memerlukan file itu, file disusun kembali dari pecahan terenkripsi tersebut.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Tidak ada yang bisa mengaksesnya selain Anda. File tidak pernah disimpan di satu tempat atau utuh di perangkat Anda.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Tidak ada yang tahu apa yang Anda simpan selain Anda.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Kami pun tidak bisa melihat isinya. Semua dienkripsi langsung di perangkat Anda.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Anda bisa mengunggah file dan membuat folder tanpa khawatir soal keamanan data.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Praktis untuk menyimpan dokumen, file media, atau informasi sensitif apa pun.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Cukup ketuk &quot;Tambah file&quot; atau &quot;Buat folder&quot; dan unggah yang Anda perlukan.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Hai! Cari tahu mengapa Mirelk lebih baik daripada VPN biasa.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Dengan VPN biasa, lalu lintas Anda terlihat oleh perusahaan pemilik layanan.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Mereka bisa melacak atau menyimpan data Anda.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk tidak punya server pusat.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Jaringannya terbentuk dari perangkat pengguna lain.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Lalu lintas Anda dienkripsi, dipecah, dan dialirkan melalui berbagai perangkat.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Jadi tidak ada yang bisa melihat ke mana Anda pergi atau mengaitkan aktivitas itu dengan Anda.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Selain itu, dengan Mirelk secara teknis mustahil mengalirkan lalu lintas ilegal melalui koneksi Anda.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Dengan VPN biasa, terutama yang gratis, koneksi Anda bisa dipakai tanpa sepengetahuan Anda untuk kepentingan orang lain.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Selamat menikmati, jangan lupa aktifkan notifikasi teknis, dan mari tetap terhubung.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Hai! Ini dompet kripto terdesentralisasi Anda, tidak terkait dengan data pribadi apa pun.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Itulah yang membuatnya aman.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Jika Anda memakai mata uang kripto, Anda bisa mengandalkan solusi ini dengan percaya diri.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Bahkan lebih aman daripada dompet terdesentralisasi pada umumnya.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Dompet kami berjalan di atas DFS dan jaringan Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Jadi alamat IP, lokasi, dan data pribadi Anda lainnya tidak terkait dengan transaksi Anda.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Di sini Anda bisa menyimpan, menerima, dan mengirim token KELT serta mata uang kripto lainnya.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Hai! Jika ingin menghasilkan, Anda bisa menjalankan node dan membantu jaringan Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Sebagian lalu lintas jaringan akan melewati perangkat Anda.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Sebagai gantinya Anda menerima hadiah berupa token KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Mirip penambangan Bitcoin, tetapi tanpa perhitungan rumit atau perangkat keras khusus.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Anda cukup berbagi sumber daya dan membantu jaringan berjalan lebih cepat serta berkembang.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Jika ingin tahu lebih banyak tentang cara kerja node dan berapa yang bisa Anda hasilkan, semua detailnya ada di blog kami.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Menyiapkan Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Mengunduh Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Menerima data dari jaringan...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Menunggu koneksi...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>bagian</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Memeriksa integritas Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Membuat kontrol untuk Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Mengunduh aktor...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Menyelesaikan...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>aktor</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Klik &lt;b&gt;OK&lt;/b&gt; untuk membuka situs web.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Perlu Pembaruan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Silakan unduh versi terbaru dari </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versi Tidak Cocok&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Versi node Anda lebih baru daripada yang didukung node lain. Tunggu hingga node diperbarui atau gunakan versi klien yang lebih lama dari </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jaringan tidak kompatibel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Silakan unduh klien yang diperbarui dari </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Alamat dompet kosong.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Nama koin salah.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Jumlah kosong.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Alamat dompet tidak valid.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Pengguna %1 tidak ditemukan.
Pastikan nama pengguna benar lalu coba lagi.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Tidak ada dompet</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Data impor kosong</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Nama login dan kata sandi kosong.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Nama pengguna atau kata sandi yang Anda masukkan salah. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Data JSON kosong</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Kesalahan impor</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Impor gagal: akses file</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Impor gagal: isi file</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Impor gagal: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profil berhasil diimpor!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Ekspor gagal: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Ekspor gagal: jalur file</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Ekspor gagal: akses file</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Ekspor gagal: penulisan file</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profil berhasil disimpan ke file!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Tidak ada filter yang dipilih</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Mengunduh… %1 dari %2 daftar di disk</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Log tidak ditemukan</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Ruang kosong tidak cukup</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Pilih folder</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Simpan sebagai</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Buka file</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Buka sebuah file</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Folder ini kosong</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nama file</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>BARU</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Nama login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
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
        <translation>Maks</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Ketuk di sini</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik di sini</translation>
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
        <translation>20 Mei, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Dompet</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Satu laporan berisi paling banyak %1 gambar</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Laporan bug terkirim! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Kesalahan: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Kesalahan: gambar yang diedit tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Masukkan token API Tracker Anda untuk mengirim laporan bug.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Pelacak bug belum dikonfigurasi</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Dapatkan token Anda di</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Laporan Bug</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Deskripsi (opsional)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Pelacak bug belum dikonfigurasi</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Satu laporan berisi paling banyak %1 gambar</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Ada gambar yang lebih besar dari %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Respons server tak terduga: tidak ada ID masalah</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Transaksi terbaru</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Tidak ada transaksi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tanggal dan waktu</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Biasa</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Hadiah penambangan</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Pencetakan</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Detail transfer</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Jumlah disalin</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dari</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Pengirim disalin</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Ke</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Penerima disalin</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash disalin</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bagian</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Bagian disalin</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Tanggal disalin</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Hadiah penambangan</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Pencetakan</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Disetujui</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Diproses</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Kembali ke Dompet saya</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transaksi berhasil!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Transaksi gagal!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Unduhan gagal</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Perlu pembaruan</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;ke versi &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>atau unduh dari</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Perbarui Aplikasi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Nama pengguna harus lebih dari 5 karakter</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Nama pengguna harus kurang dari 30 karakter</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Nama pengguna tidak boleh diawali angka</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Nama pengguna hanya boleh berisi huruf, angka, garis bawah, dan titik</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Nama pengguna tidak boleh diawali atau diakhiri garis bawah atau titik</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Nama pengguna tidak boleh berisi garis bawah atau titik berurutan</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Nama pengguna harus berisi minimal 2 huruf</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Nama pengguna tidak boleh terlihat seperti nama domain</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Nama pengguna berisi kata terlarang</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Nama pengguna tidak boleh berisi nama resmi atau merek</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Nama pengguna sudah ada</translation>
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
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Kepulauan Aland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Aljazair</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Amerika</translation>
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
        <translation>Antigua dan Barbuda</translation>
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
        <translation>Australia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Kepulauan Azores</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahama</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Kepulauan Balearik</translation>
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
        <translation>Negeri Basque</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgia</translation>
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
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Sint Eustatius, dan Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia dan Herzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>British Columbia</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Wilayah Samudra Hindia Britania</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Kepulauan Virgin Britania</translation>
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
        <translation>Kamboja</translation>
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
        <translation>Kepulauan Canaria</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Tanjung Verde</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Tanjung Verde</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kepulauan Cayman</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Republik Afrika Tengah</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Tiongkok</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kepulauan Cocos</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Pulau Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoro</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Kepulauan Cook</translation>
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
        <translation>Kroasia</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Siprus</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Ceko</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Republik Ceko</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Republik Demokratik Kongo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Republik Demokratik Kongo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Republik Dominika</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Timor Leste</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Leste</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Mesir</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Inggris</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Khatulistiwa</translation>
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
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Uni Eropa</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Kepulauan Falkland</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Kepulauan Faroe</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Prancis</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinesia Prancis</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Kepulauan Galapagos</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Jerman</translation>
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
        <translation>Yunani</translation>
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
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongaria</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islandia</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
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
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlandia</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Pulau Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Pantai Gading</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Jepang</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Yordania</translation>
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
        <translation>Kirgistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lebanon</translation>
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
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburg</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Makau</translation>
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
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maladewa</translation>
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
        <translation>Kepulauan Marshall</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Pulau Marshall</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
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
        <translation>Meksiko</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesia</translation>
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
        <translation>Mongolia</translation>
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
        <translation>Maroko</translation>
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
        <translation>Belanda</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Belanda</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Selandia Baru</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragua</translation>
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
        <translation>Pulau Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Korea Utara</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Siprus Utara</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Kepulauan Mariana Utara</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Kepulauan Mariana Utara</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegia</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Kepulauan Orkney</translation>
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
        <translation>Wilayah Palestina</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestina</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nugini</translation>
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
        <translation>Filipina</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Kepulauan Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polandia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Riko</translation>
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
        <translation>Makedonia Utara</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Republik Makedonia</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republik Kongo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumania</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Pulau Saba</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara Barat</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Republik Demokratik Arab Sahrawi</translation>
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
        <translation>Sao Tome dan Principe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Sao Tome dan Principe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardinia</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arab Saudi</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Skotlandia</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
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
        <translation>Singapura</translation>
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
        <translation>Slowakia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Kepulauan Solomon</translation>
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
        <translation>Afrika Selatan</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Korea Selatan</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sudan Selatan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Saint Barthelemy</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>St Barts</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>St Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint Vincent dan Grenadine</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>St Vincent dan Grenadine</translation>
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
        <translation>Swedia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Swiss</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Suriah</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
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
        <translation>Thailand</translation>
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
        <translation>Transnistria</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad dan Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turki</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Kepulauan Turks dan Caicos</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Turks dan Caicos</translation>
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
        <translation>Uni Emirat Arab</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Britania Raya</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Perserikatan Bangsa-Bangsa</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Amerika Serikat</translation>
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
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Kota Vatikan</translation>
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
        <translation>Kepulauan Virgin Amerika Serikat</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Kepulauan Virgin</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Wales</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yaman</translation>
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
        <translation>Antartika</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Pulau Natal</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guyana Prancis</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Wilayah Selatan Prancis</translation>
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
        <translation>Kaledonia Baru</translation>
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
        <translation>Saint Pierre dan Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis dan Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Georgia Selatan dan Kepulauan Sandwich Selatan</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts dan Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard dan Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Kepulauan Terluar Kecil Amerika Serikat</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Koneksi sedang dalam tahap akhir. Koneksi tidak dapat dihentikan sekarang.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Belum ada lokasi yang ditawarkan. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>node</translation>
    </message>
    <message>
        <source>node</source>
        <translation>node</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Pelajari keamanan Mirelk yang lebih baik dalam 40 detik!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Aplikasi yang dimatikan di sini berjalan di luar VPN — penyedia Anda bisa melihat lalu lintasnya. Berlaku setelah Anda menyambung ulang</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Cari aplikasi</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Semua lewat VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Semua langsung</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Lewat VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Dilewati</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Masukkan alamat situs, mis. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Situs-situs ini berjalan di luar VPN, jadi penyedia Anda bisa melihatnya. Termasuk subdomain. Beberapa browser mungkin tetap mengirim situs lewat VPN. Berlaku setelah Anda menyambung ulang</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>belum diterapkan</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Belum dikonfigurasi</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n aktif</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Pengaturan VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Server tambahan menyembunyikan IP asli Anda dari node keluar. Lebih lambat, lebih privat</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Server mana yang mencari alamat situs</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filter konten</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Iklan, malware, judi, situs dewasa</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikasi yang memakai VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Situs yang melewati VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Mengoptimalkan penyimpanan...&lt;br&gt;Harap tunggu...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Mode aman aktif.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Transaksi </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> disetujui.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> tidak disetujui.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transaksi dikirim untuk disetujui.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, kami punya panduan Dompet untuk Anda.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Pelajari tentang Penambangan.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Tidak ada peer yang terhubung: saldo menunggu jaringan.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Rantai sedang disinkronkan: saldo akan menyusul.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Hentikan penambangan</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Mulai menambang</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Tarik</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Setor</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Salin alamat</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ALAMAT DISALIN KE PAPAN KLIP</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Ganti nama dompet</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Salin alamat</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ALAMAT DISALIN KE PAPAN KLIP</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Ganti nama dompet</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Dompet</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Nama dompet tidak disimpan: jaringan belum terjangkau.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Anda menerima %1 KELT sebagai hadiah penambangan</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Anda menerima %1 KELT hasil cetak</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Anda menerima %1 KELT dari pengguna %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Anda mengirim %1 KELT ke pengguna %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Anda menerima %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>MULAI MENJELAJAHI
PRIVASI SEJATI</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>VPN biasa menuntut kepercayaan. Kami menghilangkan kebutuhan itu — tanpa log, tanpa server pusat, setiap pengguna adalah node.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Terdesentralisasi &amp; benar-benar anonim</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Tanpa log, tanpa server pusat</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Menjelajah bebas, tanpa batasan lokal</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Akses situs apa pun dari mana saja</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privasi serba ada</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, penyimpanan aman, dan pesan pribadi</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Saya sudah punya profil</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Kembali ke Dompet saya</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Anda mencoba mengirim dana ke dompet yang sama</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Konfirmasi pembayaran</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Tarik ke</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Bukan alamat dompet</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tersedia</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Jumlah diterima</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Biaya jaringan</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Menyinkronkan dompet — pengiriman tersedia setelah saldo diperbarui</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Pilih dompet untuk mengirim</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Masukkan jumlah yang dimiliki dompet</translation>
    </message>
</context>
</TS>
