<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>O aplikacji</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Napędzane przez Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencje stron trzecich</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Usunięto nazwę użytkownika</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Zapisano nazwę użytkownika</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Zmień nazwę użytkownika</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Ta nazwa jest publiczna: inni znajdują cię po niej i jest unikalna w całej sieci. Możesz ją później zmienić.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>Od 6 do 30 znaków · litery łacińskie, cyfry, kropka i podkreślenie · co najmniej dwie litery · nie może zaczynać się od cyfry, kropki ani podkreślenia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Prześlij plik</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Prześlij plik</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>Identyfikator reklamowy jest pusty (wersja debugowa, jeszcze nie pobrany lub ograniczony przez użytkownika)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>Identyfikator AppsFlyer jest pusty (wersja debugowa lub SDK nieuruchomione)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Brak atrybucji (wersja debugowa lub SDK jeszcze jej nie zgłosiło)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Skopiowano wszystkie dane do schowka</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Brak danych AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Atrybucja</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Identyfikator reklamowy</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>Identyfikator AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Źródło instalacji</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Konwersje AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Wróć do mojego portfela</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Szacowane saldo</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Bieżące saldo</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Kopanie jest aktywne</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Zatrzymaj kopanie</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Zacznij kopać</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Wymagane przy automatycznym logowaniu i przed eksportem profilu</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Chroni sesję już zapisaną na tym urządzeniu: aplikacja prosi o odcisk palca lub twarz, zanim zaloguje cię automatycznie i zanim wyda kopię profilu.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Nie zastępuje hasła i sama niczego nie szyfruje — ręczne logowanie działa jak dotąd.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>użyto z</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Szybkie połączenie</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Blokowanie reklam aktywne</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Nie można połączyć: usługa Tarvel VPN nie działa.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN rozłączony. Usługa VPN nieoczekiwanie się zatrzymała.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Nie udało się uruchomić lokalnego filtra</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>Połączenie VPN zostało utracone: jego łańcuch nie dociera już do internetu.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>Połączenie VPN zostało utracone: usługa VPN została zatrzymana.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>Połączenie VPN zostało utracone: brak internetu przez jego łańcuch.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>Połączenie VPN zostało zakończone: zbyt długo nie było ruchu.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Nie udało się przywrócić połączenia VPN: brak internetu przez jego łańcuch.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Twój ruch pozostaje zablokowany, dopóki nie połączysz się ponownie lub nie rozłączysz.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Twój ruch nie jest chroniony, dopóki nie połączysz się ponownie.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>ŁĄCZENIE</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN POŁĄCZONY</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NIEPOŁĄCZONY</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Blokuj reklamy</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Ukrywa większość reklam w aplikacjach i na stronach</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite zatrzymuje duże sieci reklamowe, w tym Google. Pro dodaje długi ogon oraz trackery i ukrytą analitykę</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Blokuj złośliwe oprogramowanie i phishing</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Chroni przed oszukańczymi i zainfekowanymi stronami, które kradną hasła i pieniądze</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite obejmuje dawno znane zagrożenia. Pro jest aktualizowany codziennie i wyłapuje nowe oszukańcze strony, zanim się rozprzestrzenią</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Blokuj hazard</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Blokuje strony kasyn i zakładów</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Blokuj strony dla dorosłych</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Ukrywa strony dla dorosłych. Przydatne na urządzeniach rodzinnych</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite obejmuje znane strony. Pro wyłapuje też mirrory i długi ogon, które Lite pomija</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Blokuje niechciane treści w każdej aplikacji, gdy VPN jest połączony. Listy Lite działają od razu i niezauważalnie; listy Pro blokują znacznie więcej i nieco wydłużają łączenie</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nie skonfigurowano</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Zmiany zaczną działać po ponownym połączeniu</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Listy Pro zawierają setki tysięcy domen — łączenie trwa trochę dłużej, a aplikacja zużywa więcej zasobów</translation>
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
        <translation>Jeśli strona przestanie działać, przełącz jej filtr z powrotem na Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Losowe połączenie</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>dowolny dostępny</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>węzły</translation>
    </message>
    <message>
        <source>node</source>
        <translation>węzeł</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Folder bez nazwy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Ta nazwa lub symbol tokena jest zarezerwowana</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Ta nazwa lub symbol tokena jest niedozwolona</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Ustaw nazwę tokena</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Ustaw symbol tokena</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Ustaw liczbę tokenów</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Adres zarządzający</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Wygeneruj kolor</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Wygeneruj token</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Nie udało się utworzyć portfela.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Utwórz nowy portfel</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nazwa portfela</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcjonalnie</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Moneta portfela</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Obecny login lub hasło są nieprawidłowe</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Zmieniono login i hasło</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Login i hasło</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Nie są nigdzie przechowywane: to klucz, którym szyfrowany jest profil. Ich zmiana ponownie szyfruje go na tym urządzeniu.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Obecny login</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Nowy login</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Powtórz nowe hasło</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Wyeksportowany HEX się zmieni</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Po zmianie wyeksportuj go ponownie. Fraza seed pozostaje ta sama.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Czy na pewno chcesz usunąć ten folder?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Odłącz profil</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>To usuwa profil tylko z tego urządzenia. Sam profil nie jest usuwany: istnieje w sieci i możesz zalogować się ponownie na dowolnym urządzeniu frazą seed, plikiem lub HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Wpisy już opublikowane w sieci tam pozostają — rozproszony rejestr nie ma właściciela, który mógłby je wycofać.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Zachowaj frazę seed, plik lub HEX: ta kopia pozwala zalogować się ponownie. Bez niej nie ma powrotu do tego profilu.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Odłącz na tym urządzeniu</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Wróć do Moich portfeli</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES SKOPIOWANY DO SCHOWKA</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Nie udało się przygotować obrazu</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Pokaż na pełnym ekranie</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Żądana kwota (opcjonalnie)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Adres wpłaty</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Udostępnij adres</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Obraz adresu jest gotowy.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>OBRAZ SKOPIOWANY DO SCHOWKA</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Nie udało się zapisać obrazu</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu deweloperskie</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Przełączniki i ekrany do testów. Zmieniają działanie aplikacji — nie ruszaj ich, jeśli nie wiesz, co robią.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Włącz Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Wysyłaj raporty awarii i błędów do systemu zgłoszeń</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Węzły, z którymi ten węzeł teraz rozmawia</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Czytaj log bieżącego uruchomienia w aplikacji</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Eksportuj logi</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Wybierz uruchomienie i udostępnij jego plik logu</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atrybucja</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Skąd według zgłoszenia pochodzi ta instalacja</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtry treści</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Które listy blokad dotarły do tunelu i kiedy</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Usuń profile i wszystkie dane użytkownika</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Czyści wszystkie profile na tym urządzeniu i zamyka aplikację</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu deweloperskie</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Włącz Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Eksportuj logi</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Oczekiwanie na połączenie z siecią</translation>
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
        <translation>plik</translation>
    </message>
    <message>
        <source>files</source>
        <translation>pliki</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Nie udało się usunąć pliku</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Brak jeszcze węzła równorzędnego. Strona Lokalizacje mówi, jak dołączyć do sieci.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Nieprawidłowa ścieżka eksportu</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Za mało wolnego miejsca, aby wyeksportować plik</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Nie udało się wyeksportować pliku</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Plik już istnieje w podanej ścieżce</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Plik wyeksportowany</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Nieprawidłowy właściciel</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Nie udało się utworzyć folderu</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Nie znaleziono folderu nadrzędnego</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Element nadrzędny nie jest folderem</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Nieprawidłowa nazwa folderu</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Nie udało się usunąć folderu</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Wpisz adres DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Ten serwer DNS nie odpowiada</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Własny DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Adres DNS, np.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Serwer DNS zamienia nazwy stron na adresy. Zapytania pozostają w tunelu; serwery filtrujące blokują też złośliwe oprogramowanie lub treści dla dorosłych w każdej aplikacji</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Twój własny serwer</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Domyślny — bez konfiguracji</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Upuść plik tutaj, aby go przesłać</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Folder jest pusty</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Magazyn jest pusty</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>dodaj pierwszy plik</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Twoje IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>fraza</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Skopiowano frazę odzyskiwania</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>Skopiowano HEX</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profil wyeksportowany.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Wybierz folder na plik profilu</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Zapisz tutaj</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Eksportuj jako plik</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Eksportuj jako HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Eksportuj jako frazę</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Zaszyfrowany plik. Każdy, kto ma go razem z twoimi danymi logowania, może zalogować się jako ty.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Jedna linia zaszyfrowana twoim obecnym loginem i hasłem. Zmień którekolwiek z nich, a ta linia przestanie działać.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 słowa w kolejności. Same przywracają profil, niezależnie od hasła.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Powiązany z twoim obecnym loginem i hasłem.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Zmień je</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Rozumiem, że dane mojego portfela zostaną bezpiecznie zaszyfrowane moim loginem i hasłem.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Rozumiem, że jeśli stracę plik odzyskiwania, na zawsze stracę dostęp do portfela i środków.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Rozumiem, że jeśli stracę %1 odzyskiwania, na zawsze stracę dostęp do portfela i środków.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Rozumiem, że nigdy nie mogę nikomu udostępniać %1 odzyskiwania</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Eksportuj profil</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Kopiuj %1 odzyskiwania</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Fraza</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Eksportuj profil</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Kopia profilu pozwala każdemu, kto ją ma, zalogować się jako ty. Przechowuj ją tam, gdzie dostęp masz tylko ty.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Jako plik</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Zaszyfrowany plik .profile do bezpiecznego przechowania</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Jako frazę</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 słowa do zapisania. Przetrwa zmianę hasła</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Jako HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Jedna linia powiązana z obecnym loginem i hasłem</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Potwierdź eksport</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Aby bezpiecznie korzystać z portfela i łatwiej go przywrócić, wyeksportuj profil i zachowaj go w pewnym miejscu:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Eksportuj profil...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Pomiń&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Eksportuj profil</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Zapisz kopię, z której można przywrócić ten profil</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Publiczna nazwa, po której inni cię znajdują</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Login i hasło</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Zmień parę, którą szyfrowany jest profil</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Wyloguj na tym urządzeniu, profil zostaje</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Odłącz profil</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Usuń jego klucze tylko z tego urządzenia</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Plik zaszyfrowany</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Plik odszyfrowany</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Umowa o zachowaniu poufności 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 maja, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Za mało wolnego miejsca, aby przesłać plik</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nazwa już istnieje</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>jeszcze nic nie pobrano</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>zaktualizowano %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>jeszcze nie pobrano</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>pobrano %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>sprawdzono %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtry treści</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Listy na dysku</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Skonfigurowane listy</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Żaden filtr nie jest włączony</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Wymuś aktualizację</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Utworzono folder: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Usunięto folder</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Eksportuj jako frazę</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Eksportuj jako HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Eksportuj jako plik</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Ruch zablokowany: połączenie VPN zostało utracone</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Ukryj nagrody za kopanie</translation>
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
        <translation>Plik profilu</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Fraza seed</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Nie można zweryfikować frazy</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Nieprawidłowy HEX, login lub hasło</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Nieprawidłowa fraza</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Wróć do logowania</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Przywróć profil</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Ustaw dane logowania</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Wybierz, jak zapisano profil</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>To nowe dane logowania dla tego urządzenia</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Podaj login i hasło tego pliku</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Wklej HEX wyeksportowany z tego profilu</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Wybierz wyeksportowany plik .profile</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Wpisz wszystkie 24 słowa w kolejności</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 słowa, które zapisano</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Wyeksportowany tekst, zabezpieczony loginem i hasłem</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Plik .profile wyeksportowany z aplikacji</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 z 24 słów</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Wpisz HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Wybierz plik profilu do importu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Wybierz plik...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Przywróć profil</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Nie udało się odczytać klucza: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Nie udało się zapisać klucza: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Nie udało się usunąć klucza: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencje stron trzecich</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Za mało dostępnego miejsca.
Można włączyć tylko tryb lekki</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Zmiany zaczną działać po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Lekki łańcuch</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Dostępne miejsce</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Wczytywanie magazynu...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Lokalny bloker reklam</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Blokowanie reklam Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Lokalne filtrowanie nie jest skonfigurowane: brak list filtrów do wczytania.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>lokalnie, twoja lokalizacja</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>nie skonfigurowano</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Wybierz region połączenia</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>lokalnie, twoja lokalizacja</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Wybierz region połączenia</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Wybierz kraj, a połączymy cię z jego serwerami</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Żaden węzeł VPN nie oferuje jeszcze kraju.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Wybierz region połączenia</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Żaden węzeł VPN nie oferuje jeszcze kraju.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Eksportuj logi</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Dotknij pliku, aby go udostępnić</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Nie znaleziono logów</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>najnowszy</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>To wyszukiwanie trwa zbyt długo</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Starsze wiersze usunięto z tego widoku; plik logu je zachowuje.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Szukaj w logach...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Log: skopiowano tekst.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Log: skopiowano funkcję.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>publiczny</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokalny</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Nieprawidłowy e-mail lub hasło</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Wprowadzony e-mail lub hasło są nieprawidłowe. Sprawdź dane logowania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Nie znaleziono profili</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Nie znaleziono pasujących profili.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Potwierdź logowanie</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Zezwolić na automatyczne logowanie następnym razem?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Trwa konwersja plików…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Jeśli włączysz tę opcję, aplikacja zapamięta dane logowania i następnym razem zaloguje cię automatycznie.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Używaj tego tylko na prywatnym, zaufanym urządzeniu.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Błąd logowania</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Biometria</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Użyj %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Użyj biometrii</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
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
        <translation>Własny</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Zgłoszenia błędów są wstrzymane, gdy na ekranie są słowa odzyskiwania lub klucz</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Nie przyznano dostępu do wymaganych uprawnień.&lt;br&gt;
            Aplikacja nie może kontynuować i zostanie zamknięta.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Utrzymuj działanie VPN</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android może zatrzymać VPN w tle, aby oszczędzać baterię. Pozwól Mirelk działać bez ograniczeń, aby utrzymać połączenie</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nie pytaj ponownie</translation>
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
        <translation>Lokalizacje</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Magazyn</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Portfel</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alerty</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk już działa.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Jednocześnie może działać tylko jedna instancja aplikacji.</translation>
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
        <translation>Kopanie</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Za mało dostępnego miejsca.
Można włączyć tylko tryb lekki</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Zostanie pobrany pełny łańcuch. Gotowy, by zacząć kopać?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Pobrane dane łańcucha zostaną usunięte. Czy na pewno chcesz przestać kopać?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Rozpoczęto pobieranie pełnego łańcucha</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Kopanie zatrzymane</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generowanie kontroli dla Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Sieć aktywna</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Łączenie z siecią...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieć </translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktywna</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>nieaktywna</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Moje portfele</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Wartość netto</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj nowy portfel</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Bez nazwy</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Brak jeszcze węzła równorzędnego. Aby dołączyć do sieci, uruchom Mirelk z adresem węzła:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Synchronizacja z siecią…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Wpłacono</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Wypłać</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Nagroda za kopanie</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Nie masz powiadomień</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES SKOPIOWANY DO SCHOWKA</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Portfel wpłat</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Portfel spot</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Połączenie VPN nie powiodło się</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Tryb ukryty został </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>włączony</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>wyłączony</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Dotknij, aby bezpiecznie&lt;br&gt;połączyć się z VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Chroń swoje dane jednym kliknięciem</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Stan połączenia</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Sprawdź, czy połączenie jest bezpieczne,&lt;br&gt;czy nie. Miej oko na ochronę VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Wybór lokalizacji&lt;br&gt;i dane połączenia</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Aby kontynuować, wybierz lokalizację z listy dostępnych opcji</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Dostęp do portfela</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Śledź saldo i zarobki.&lt;br&gt;Wszystko, co wykopano, w jednym miejscu</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Powiadomienia i ustawienia</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Tutaj zarządzasz alertami i preferencjami.&lt;br&gt;Ustaw raz, ciesz się zawsze.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Tu widać pozostałe&lt;br&gt;miejsce w magazynie</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Szukaj plików po nazwie</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Dotknij i przytrzymaj, aby zobaczyć opcje</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Twoje szacowane saldo</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Wartość kryptoaktywów&lt;br&gt;stale się zmienia</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Tu pojawiają się&lt;br&gt;ostatnie transakcje</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Dotknij, aby utworzyć kolejny portfel&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Salda KELT, zmiana aktywnego&lt;br&gt;portfela</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Krok </translation>
    </message>
    <message>
        <source> of </source>
        <translation> z </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Brak danych o połączeniach</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Połączenia:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>pierwszy:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Autoaktualizacja</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Aktualizuj połączenia</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Brak dostępnych połączeń</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Dozwolone są tylko litery łacińskie</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Galeria</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Kontynuuj jako</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Kilka profili ma te same dane logowania. Wybierz, którym chcesz się zalogować.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Dotknij w dowolnym miejscu, aby zamknąć</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Naciśnij Esc, aby zamknąć</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Wpłać KELT do portfela Ostrel</translation>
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
        <translation>Chwila — VPN działa tylko wtedy, gdy aplikacja jest otwarta. Wyjść i stracić też prywatność?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Tworząc konto,
potwierdzasz, że</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Wyłącznie ty odpowiadasz&lt;br&gt;za bezpieczeństwo danych logowania.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Firma nie może przywrócić dostępu do&lt;br&gt;konta, jeśli te dane zostaną utracone.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Wszystkie działania wykonane z twojego konta&lt;br&gt;będą przypisane tobie.</translation>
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
        <translation>Skopiowano frazę odzyskiwania</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>Skopiowano HEX</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Twoja fraza odzyskiwania</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>To twoja unikalna 24-wyrazowa fraza odzyskiwania. To jedyny sposób, by odzyskać dostęp do profilu. Zapisz ją i przechowuj w bezpiecznym miejscu — najlepiej offline i z dala od cudzych oczu.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Fraza odzyskiwania</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Fraza HEX (zaszyfrowana loginem i hasłem)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Rozumiem, że jeśli stracę frazę odzyskiwania, na zawsze stracę dostęp do profilu i środków</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Rozumiem, że nigdy nie mogę nikomu udostępniać frazy odzyskiwania</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Czy na pewno chcesz usunąć ten plik?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Wpisz nazwę portfela</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Nazwa portfela musi być krótsza</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Zmień nazwę portfela</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Wróć do Moich portfeli</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Oczekiwanie na dostęp do kamery…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Nie znaleziono kamery w tym urządzeniu.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Odmówiono dostępu do kamery. Zezwól na niego w ustawieniach systemu, aby zeskanować kod.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Skieruj kamerę na kod QR płatności</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Wybierz folder danych Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Wpisz pełną ścieżkę folderu, na przykład %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Wybierz folder na dane Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Użyj tego folderu</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Wybierz folder na dane Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Zostało mniej niż 2 GB wolnego miejsca.&lt;br&gt;Aby otrzymywać pełne nagrody, potrzeba więcej miejsca.&lt;br&gt;W przeciwnym razie aplikacja przejdzie w tryb lekkiego łańcucha.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Tłumaczenie niedostępne</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Zmieniono język</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Potwierdź eksport</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Potwierdź wyłączenie biometrii</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Uwierzytelnianie biometryczne nie powiodło się. Ustawienie nie zostało zmienione</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>To usuwa klucze tylko z tego urządzenia. Sam profil pozostaje. Podaj login i hasło, aby potwierdzić.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nieprawidłowy login lub hasło</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Nie udało się usunąć profilu</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Czy na pewno chcesz się wylogować?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>To usuwa wszystkie profile z tego urządzenia i wszystkie dane użytkownika, a następnie zamyka aplikację. Niewyeksportowanych profili nie da się odzyskać.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikacje przez VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Strony omijające VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Eksport, nazwa użytkownika, dane logowania</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filtry treści</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Odblokowuj aplikację bez wpisywania hasła</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Pokaż samouczek</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Przejdź przez aplikację jeszcze raz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikacji</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Wersja, licencje, linki</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Menu deweloperskie</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Narzędzia do testów</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Folder danych</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Gdzie przechowywany jest profil</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Zmieniono folder danych. Uruchom Mirelk ponownie, aby to zastosować. Istniejące dane nie są przenoszone.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Przeniesiono do Konta</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Opcje logowania</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Witaj ponownie</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Utwórz profil</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Jak to urządzenie ma traktować twoją sesję</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Wejdź do Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Podaj swoje dane, aby zacząć</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Pierwszy węzeł</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP serwera: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Nieprawidłowy adres IP</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Rozumiem i przyjmuję odpowiedzialność za bezpieczeństwo konta</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Zezwolić na automatyczne logowanie następnym razem?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Używaj tylko na zaufanym urządzeniu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Wrócić do logowania?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Masz już konto?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nie masz konta?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Utwórz konto</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Potrzebujesz innego profilu?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ODKRYJ
PRAWDZIWĄ PRYWATNOŚĆ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Tradycyjne VPN-y wymagają zaufania. My czynimy je zbędnym — bez logów, bez centralnych serwerów, każdy użytkownik jest węzłem.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Zdecentralizowany i naprawdę anonimowy</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Bez logów, bez centralnych serwerów</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Przeglądaj swobodnie, bez lokalnych ograniczeń</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Dostęp do każdej strony z każdego miejsca</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Prywatność wszystko w jednym</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, bezpieczny magazyn i prywatne wiadomości</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Utworzono nowy portfel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Foldery </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Ostatnie pliki</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Hej, poznaj zalety bezpiecznego magazynu!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Cześć! Tutaj możesz bezpiecznie przechowywać swoje pliki.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>To zdecentralizowany magazyn — bezpieczniejszy niż chmura czy zwykły dysk twardy.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Gdy przesyłasz plik, jest on dzielony na części.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Każda część jest szyfrowana i wysyłana do różnych węzłów sieci.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Gdy potrzebujesz pliku, jest on składany z tych zaszyfrowanych fragmentów.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Nikt poza tobą nie ma do niego dostępu. Plik nigdy nie jest przechowywany w jednym miejscu ani w całości na twoim urządzeniu.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Nikt poza tobą nie wie, co przechowujesz.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Nawet my nie widzimy zawartości. Wszystko jest szyfrowane bezpośrednio na twoim urządzeniu.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Możesz przesyłać pliki i tworzyć foldery bez obaw o bezpieczeństwo danych.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>To wygodne miejsce na dokumenty, multimedia i wszelkie poufne informacje.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Po prostu dotknij „Dodaj plik” lub „Utwórz folder” i prześlij to, czego potrzebujesz.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Cześć! Dowiedz się, dlaczego Mirelk jest lepszy od zwykłego VPN.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>W zwykłym VPN twój ruch widzi firma, do której należy usługa.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Może ona śledzić lub przechowywać twoje dane.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk nie ma centralnych serwerów.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Sieć tworzą urządzenia innych użytkowników.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Twój ruch jest szyfrowany, dzielony na części i przesyłany przez różne urządzenia.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Dzięki temu nikt nie widzi, dokąd zmierzasz, ani nie powiąże tej aktywności z tobą.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Co więcej, z Mirelk technicznie nie da się przepuścić nielegalnego ruchu przez twoje połączenie.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>W zwykłych VPN-ach, zwłaszcza darmowych, twoje połączenie może być bez twojej wiedzy używane do cudzych celów.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Miłego korzystania, nie zapomnij włączyć powiadomień technicznych — pozostańmy w kontakcie.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Cześć! To twój zdecentralizowany portfel kryptowalut, niepowiązany z żadnymi danymi osobowymi.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>To właśnie czyni go bezpiecznym.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Jeśli korzystasz z kryptowalut, możesz śmiało polegać na tym rozwiązaniu.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Jest nawet bezpieczniejszy niż typowy portfel zdecentralizowany.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Nasz portfel działa na DFS i sieci Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Dzięki temu twój adres IP, lokalizacja i inne dane osobowe nie są powiązane z transakcjami.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Tutaj możesz przechowywać, otrzymywać i wysyłać tokeny KELT oraz inne kryptowaluty.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Cześć! Jeśli chcesz zarabiać, możesz uruchomić węzeł i wspierać sieć Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Część ruchu sieciowego będzie przechodzić przez twoje urządzenie.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>W zamian otrzymasz nagrody w tokenach KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>To podobne do kopania Bitcoina, ale bez skomplikowanych obliczeń i specjalnego sprzętu.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Po prostu udostępniasz swoje zasoby i pomagasz sieci działać szybciej i rosnąć.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Jeśli chcesz wiedzieć więcej o działaniu węzłów i o tym, ile możesz zarobić, wszystkie szczegóły znajdziesz na naszym blogu.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Przygotowywanie Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Pobieranie Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Odbieranie danych z sieci...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Oczekiwanie na połączenie...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sekcji</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Sprawdzanie integralności Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generowanie kontroli dla Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Pobieranie aktorów...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Kończenie...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>aktorów</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Kliknij &lt;b&gt;OK&lt;/b&gt;, aby otworzyć stronę.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wymagana aktualizacja&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Pobierz najnowszą wersję z </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Niezgodność wersji&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Wersja twojego węzła jest nowsza, niż obsługuje drugi węzeł. Poczekaj na aktualizację węzła lub użyj starszej wersji klienta z </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Niezgodność sieci&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Pobierz zaktualizowanego klienta z </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Adres portfela jest pusty.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Błąd nazwy monety.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Kwota jest pusta.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Adres portfela jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Nie znaleziono użytkownika %1.
Sprawdź, czy nazwa użytkownika jest poprawna, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Brak portfela</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Dane importu są puste</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Login i hasło są puste.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Wprowadzona nazwa użytkownika lub hasło są nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Dane JSON są puste</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Błąd importu</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Import nie powiódł się: dostęp do pliku</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Import nie powiódł się: zawartość pliku</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Import nie powiódł się: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profil zaimportowany!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Eksport nie powiódł się: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Eksport nie powiódł się: ścieżka pliku</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Eksport nie powiódł się: dostęp do pliku</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Eksport nie powiódł się: zapis pliku</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profil zapisany do pliku!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Nie wybrano filtrów</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Pobieranie… %1 z %2 list na dysku</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Nie znaleziono logów</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Za mało wolnego miejsca</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Otwórz pliki</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Ten folder jest pusty</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NOWE</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Maks.</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Dotknij tutaj</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Kliknij tutaj</translation>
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
        <translation>20 maja, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Portfele</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Raport może zawierać najwyżej %1 obrazów</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Wysłano zgłoszenie błędu! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Błąd: nie udało się zapisać edytowanego obrazu</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Wpisz swój token API Trackera, aby wysyłać zgłoszenia błędów.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>System zgłaszania błędów nie jest skonfigurowany</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Token uzyskasz na</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Zgłoszenie błędu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Opis (opcjonalnie)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>System zgłaszania błędów nie jest skonfigurowany</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Raport może zawierać najwyżej %1 obrazów</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Obraz jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Nieoczekiwana odpowiedź serwera: brak identyfikatora zgłoszenia</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Ostatnie transakcje</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Brak transakcji</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Zwykła</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Nagroda za kopanie</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emisja</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Szczegóły przelewu</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Skopiowano kwotę</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Skopiowano nadawcę</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Skopiowano odbiorcę</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Skopiowano hash</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sekcja</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Skopiowano sekcję</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Skopiowano datę</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Nagroda za kopanie</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emisja</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Zatwierdzona</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nieudana</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Wróć do Moich portfeli</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transakcja udana!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Transakcja nieudana!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;do wersji &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>lub pobierz z</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Zaktualizuj aplikację</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Nazwa użytkownika musi mieć więcej niż 5 znaków</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Nazwa użytkownika musi mieć mniej niż 30 znaków</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Nazwa użytkownika nie może zaczynać się od cyfry</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Nazwa użytkownika może zawierać tylko litery, cyfry, podkreślenie i kropkę</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Nazwa użytkownika nie może zaczynać się ani kończyć podkreśleniem lub kropką</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Nazwa użytkownika nie może zawierać kolejnych podkreśleń lub kropek</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Nazwa użytkownika musi zawierać co najmniej 2 litery</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Nazwa użytkownika nie może wyglądać jak nazwa domeny</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Nazwa użytkownika zawiera zakazane słowa</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Nazwa użytkownika nie może zawierać nazw oficjalnych ani marek</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Ta nazwa użytkownika już istnieje</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abchazja</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Wyspy Alandzkie</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algieria</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Amerykańskie</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andora</translation>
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
        <translation>Antigua i Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentyna</translation>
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
        <translation>Azerbejdżan</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Azory</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamy</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrajn</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Baleary</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesz</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>Kraj Basków</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Białoruś</translation>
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
        <translation>Bermudy</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Boliwia</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Sint Eustatius i Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bośnia i Hercegowina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazylia</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Kolumbia Brytyjska</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Brytyjskie Terytorium Oceanu Indyjskiego</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Brytyjskie Wyspy Dziewicze</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bułgaria</translation>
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
        <translation>Kambodża</translation>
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
        <translation>Wyspy Kanaryjskie</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Republika Zielonego Przylądka</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Republika Zielonego Przylądka</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmany</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Republika Środkowoafrykańska</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Czad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Wyspy Kokosowe</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Wyspa Kokosowa</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komory</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Wyspy Cooka</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Korsyka</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kostaryka</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Chorwacja</translation>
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
        <translation>Cypr</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Czechy</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Republika Czeska</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Demokratyczna Republika Konga</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Demokratyczna Republika Konga</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dania</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dżibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikana</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Timor Wschodni</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Wschodni</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekwador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipt</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salwador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Anglia</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Gwinea Równikowa</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Erytrea</translation>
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
        <translation>Unia Europejska</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandy</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Wyspy Owcze</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidżi</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francja</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinezja Francuska</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Galapagos</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzja</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Niemcy</translation>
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
        <translation>Grecja</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grenlandia</translation>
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
        <translation>Gwatemala</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Guernsey</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Gwinea Bissau</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Gwinea Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gwinea</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Gujana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaje</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Węgry</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islandia</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indie</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonezja</translation>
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
        <translation>Wyspa Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Wybrzeże Kości Słoniowej</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamajka</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordania</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazachstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>Kosowo</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwejt</translation>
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
        <translation>Łotwa</translation>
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
        <translation>Libia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litwa</translation>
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
        <translation>Madera</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malezja</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Malediwy</translation>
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
        <translation>Wyspy Marshalla</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Wyspa Marshalla</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martynika</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretania</translation>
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
        <translation>Meksyk</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronezja</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Mołdawia</translation>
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
        <translation>Czarnogóra</translation>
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
        <translation>Mjanma</translation>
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
        <translation>Holandia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nowa Zelandia</translation>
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
        <translation>Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Korea Północna</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Cypr Północny</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Mariany Północne</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Mariany Północne</translation>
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
        <translation>Orkady</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Osetia</translation>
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
        <translation>Terytoria Palestyńskie</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestyna</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Nowa Gwinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paragwaj</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipiny</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Wyspy Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalia</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Portoryko</translation>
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
        <translation>Macedonia Północna</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Republika Macedonii</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republika Konga</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumunia</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rosja</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Saba</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara Zachodnia</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Saharyjska Arabska Republika Demokratyczna</translation>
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
        <translation>Wyspy Świętego Tomasza i Książęca</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Wyspy Świętego Tomasza i Książęca</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardynia</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudyjska</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Szkocja</translation>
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
        <translation>Seszele</translation>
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
        <translation>Słowacja</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Słowenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Wyspy Salomona</translation>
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
        <translation>Republika Południowej Afryki</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Korea Południowa</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sudan Południowy</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Hiszpania</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>Saint-Barthélemy</translation>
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
        <translation>Saint Vincent i Grenadyny</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Saint Vincent i Grenadyny</translation>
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
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Suazi</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Szwecja</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Szwajcaria</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadżykistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tajlandia</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>Tybet</translation>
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
        <translation>Naddniestrze</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trynidad i Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunezja</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turcja</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks i Caicos</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Turks i Caicos</translation>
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
        <translation>Zjednoczone Emiraty Arabskie</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Organizacja Narodów Zjednoczonych</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stany Zjednoczone</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Urugwaj</translation>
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
        <translation>Watykan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Watykan</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Wenezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Wietnam</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>Wyspy Dziewicze Stanów Zjednoczonych</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Wyspy Dziewicze</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Walia</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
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
        <translation>Antarktyda</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Wyspa Bożego Narodzenia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Gujana Francuska</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francuskie Terytoria Południowe</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Gwadelupa</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Majotta</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nowa Kaledonia</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunion</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Saint-Martin</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre i Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis i Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Święta Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Georgia Południowa i Sandwich Południowy</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts i Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard i Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Dalekie Wyspy Mniejsze Stanów Zjednoczonych</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Połączenie jest w końcowej fazie. Nie można go już przerwać.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Żadna lokalizacja nie jest jeszcze oferowana. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>węzły</translation>
    </message>
    <message>
        <source>node</source>
        <translation>węzeł</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Poznaj zwiększone bezpieczeństwo Mirelk w 40 sekund!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Aplikacje wyłączone tutaj działają poza VPN — twój dostawca widzi ich ruch. Obowiązuje po ponownym połączeniu</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Szukaj aplikacji</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Wszystko przez VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Wszystko bezpośrednio</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Przez VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Pominięte</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Wpisz adres strony, np. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Te strony działają poza VPN, więc twój dostawca je widzi. Łącznie z subdomenami. Niektóre przeglądarki mogą i tak wysłać stronę przez VPN. Obowiązuje po ponownym połączeniu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>nie zastosowano</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Nie skonfigurowano</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n włączony</numerusform>
            <numerusform>%n włączone</numerusform>
            <numerusform>%n włączonych</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Ustawienia VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Dodatkowe serwery ukrywają twoje prawdziwe IP przed węzłem wyjściowym. Wolniej, ale prywatniej</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Który serwer wyszukuje adresy stron</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtry treści</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Reklamy, złośliwe oprogramowanie, hazard, strony dla dorosłych</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikacje przez VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Strony omijające VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Optymalizacja magazynu...&lt;br&gt;Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Tryb bezpieczny jest aktywny.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Transakcja </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> zatwierdzona.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> nie została zatwierdzona.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transakcję wysłano do zatwierdzenia.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, mamy dla ciebie przewodnik po portfelu.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Dowiedz się więcej o kopaniu.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Brak połączonego węzła: salda czekają na sieć.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Łańcuch jest synchronizowany: salda pojawią się później.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Zatrzymaj kopanie</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Zacznij kopać</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Wypłać</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Wpłać</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES SKOPIOWANY DO SCHOWKA</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Zmień nazwę portfela</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES SKOPIOWANY DO SCHOWKA</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Zmień nazwę portfela</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Portfele</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Nazwa portfela nie została zapisana: sieć nie jest jeszcze osiągalna.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Otrzymano %1 KELT jako nagrody za kopanie</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Otrzymano %1 wybitych KELT</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Otrzymano %1 KELT od użytkownika %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Wysłano %1 KELT do użytkownika %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Otrzymano %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ODKRYJ
PRAWDZIWĄ PRYWATNOŚĆ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Tradycyjne VPN-y wymagają zaufania. My czynimy je zbędnym — bez logów, bez centralnych serwerów, każdy użytkownik jest węzłem.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Zdecentralizowany i naprawdę anonimowy</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Bez logów, bez centralnych serwerów</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Przeglądaj swobodnie, bez lokalnych ograniczeń</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Dostęp do każdej strony z każdego miejsca</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Prywatność wszystko w jednym</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, bezpieczny magazyn i prywatne wiadomości</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Mam już profil</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Wróć do Moich portfeli</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Próbujesz wysłać środki do tego samego portfela</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Potwierdź płatność</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Wypłać do</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>To nie jest adres portfela</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Otrzymana kwota</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Synchronizacja portfela — wysyłanie będzie możliwe, gdy saldo będzie aktualne</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Wybierz portfel, z którego wysyłasz</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Wpisz kwotę, którą ma portfel</translation>
    </message>
</context>
</TS>
