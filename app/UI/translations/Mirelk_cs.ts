<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Běží na Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licence třetích stran</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Uživatelské jméno odebráno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Uživatelské jméno uloženo</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Změnit uživatelské jméno</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Toto jméno je veřejné: ostatní vás podle něj najdou a v celé síti je jedinečné. Později ho můžete změnit.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 až 30 znaků · latinská písmena, číslice, tečka a podtržítko · aspoň dvě písmena · nesmí začínat číslicí, tečkou ani podtržítkem</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Nahrát soubor</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Nahrát soubor</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Zkopírováno do schránky</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>Reklamní ID je prázdné (ladicí sestavení, zatím nezískáno nebo omezeno uživatelem)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>ID AppsFlyer je prázdné (ladicí sestavení nebo SDK nespuštěno)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Zatím bez atribuce (ladicí sestavení, nebo ji SDK ještě nenahlásilo)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Všechna data zkopírována do schránky</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Žádná data AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Atribuce</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Reklamní ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>ID AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Zdroj instalace</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Konverze AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Zpět do mé peněženky</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Odhadovaný zůstatek</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Aktuální zůstatek</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Těžba je aktivní</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Zastavit těžbu</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Zahájit těžbu</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Vyžadováno při automatickém přihlášení a před exportem profilu</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Chrání relaci už uloženou na tomto zařízení: aplikace si vyžádá otisk prstu nebo obličej, než vás automaticky přihlásí a než vydá kopii profilu.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Nenahrazuje heslo a sama nic nešifruje — ruční přihlášení funguje jako dřív.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>využito z</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlašovací jméno</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Rychlé připojení</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Blokování reklam aktivní</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Nelze se připojit: služba Tarvel VPN neběží.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN odpojena. Služba VPN se nečekaně zastavila.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Místní filtr se nepodařilo spustit</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>Připojení VPN bylo ztraceno: jeho řetězec už nedosáhne internetu.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>Připojení VPN bylo ztraceno: služba VPN se zastavila.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>Připojení VPN bylo ztraceno: přes jeho řetězec není internet.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>Připojení VPN skončilo: příliš dlouho neprošel žádný provoz.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Připojení VPN se nepodařilo obnovit: přes jeho řetězec není internet.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Váš provoz zůstane blokován, dokud se znovu nepřipojíte nebo neodpojíte.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Váš provoz není chráněn, dokud se znovu nepřipojíte.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>PŘIPOJOVÁNÍ</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN PŘIPOJENA</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NEPŘIPOJENA</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Blokovat reklamy</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Skryje většinu reklam v aplikacích a na webech</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite zastaví velké reklamní sítě včetně Googlu. Pro přidává dlouhý chvost a k tomu sledovače a skrytou analytiku</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Blokovat malware a phishing</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Chrání vás před podvodnými a zavirovanými weby, které kradou hesla a peníze</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite pokrývá dlouho známé hrozby. Pro se aktualizuje denně a zachytí nové podvodné weby dřív, než se rozšíří</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Blokovat hazard</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Blokuje weby kasin a sázek</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Blokovat weby pro dospělé</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Skryje weby pro dospělé. Hodí se na rodinná zařízení</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite pokrývá známé weby. Pro zachytí i zrcadla a dlouhý chvost, které Lite mine</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Blokuje nežádoucí obsah v každé aplikaci, dokud je VPN připojena. Seznamy Lite působí okamžitě a nepozorovaně; seznamy Pro blokují mnohem víc a připojení trvá o chvíli déle</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Změny platí po opětovném připojení</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Seznamy Pro obsahují statisíce domén — připojení trvá o něco déle a aplikace spotřebuje víc prostředků</translation>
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
        <translation>Když web přestane fungovat, přepněte jeho filtr zpět na Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Náhodné připojení</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>jakýkoli dostupný</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>uzly</translation>
    </message>
    <message>
        <source>node</source>
        <translation>uzel</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Nepojmenovaná složka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Tento název nebo symbol tokenu je vyhrazen</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Tento název nebo symbol tokenu není povolen</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Nastavit název tokenu</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Nastavit symbol tokenu</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Nastavit počet tokenů</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Řídicí adresa</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Vygenerovat barvu</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Vygenerovat token</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Peněženku se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Vytvořit novou peněženku</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Název peněženky</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>volitelné</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Měna peněženky</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Současné jméno nebo heslo není správné</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Přihlašovací jméno a heslo změněny</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Přihlašovací jméno a heslo</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Nikde se neukládají: jsou klíčem, kterým je profil zašifrován. Jejich změna profil na tomto zařízení znovu zašifruje.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Současné přihlašovací jméno</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Současné heslo</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Nové přihlašovací jméno</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Zopakujte nové heslo</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Váš exportovaný HEX se změní</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Po změně jej exportujte znovu. Seed fráze zůstává stejná.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Opravdu chcete tuto složku smazat?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Odpojit profil</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Tím se profil odebere jen z tohoto zařízení. Samotný profil se nesmaže: žije v síti a na jakémkoli zařízení se můžete znovu přihlásit pomocí seed fráze, souboru nebo HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Záznamy již zveřejněné v síti tam zůstávají — distribuovaná účetní kniha nemá vlastníka, který by je mohl stáhnout.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Uschovejte seed frázi, soubor nebo HEX: pomocí této kopie se přihlásíte znovu. Bez ní se do tohoto profilu nedostanete.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Odpojit na tomto zařízení</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Zpět na Moje peněženky</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESA ZKOPÍROVÁNA DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Obrázek se nepodařilo připravit</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Zobrazit na celou obrazovku</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Požadovaná částka (volitelné)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Adresa pro vklad</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Sdílet adresu</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Obrázek adresy je připraven.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>OBRÁZEK ZKOPÍROVÁN DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Obrázek se nepodařilo uložit</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Vývojářská nabídka</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Přepínače a obrazovky pro testování. Mění chování aplikace — nesahejte na ně, pokud nevíte, co dělají.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Zapnout Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Odesílat hlášení o pádech a chybách do systému úkolů</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Uzly, se kterými tento uzel právě komunikuje</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokoly</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Číst protokol aktuálního běhu v aplikaci</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportovat protokoly</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Vybrat běh a sdílet jeho soubor protokolu</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribuce</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Odkud tato instalace podle hlášení pochází</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtry obsahu</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Které seznamy blokování dorazily do tunelu a kdy</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Odebrat profily a všechna uživatelská data</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Vymaže všechny profily na tomto zařízení a zavře aplikaci</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Vývojářská nabídka</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Zapnout Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokoly</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportovat protokoly</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Čeká se na připojení k síti</translation>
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
        <translation>soubor</translation>
    </message>
    <message>
        <source>files</source>
        <translation>soubory</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Soubor se nepodařilo smazat</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Zatím žádný protějšek. Stránka Místa říká, jak se připojit k síti.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Neplatná cesta exportu</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Nedostatek volného místa pro export souboru</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Soubor se nepodařilo exportovat</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Soubor na zadané cestě už existuje</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Soubor exportován</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Neplatný vlastník</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Složku se nepodařilo vytvořit</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Nadřazená složka nenalezena</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Nadřazená položka není složka</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Neplatný název složky</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Složku se nepodařilo smazat</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Zadejte adresu DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Tento server DNS neodpovídá</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Vlastní DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Adresa DNS, např.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Ověřování…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Server DNS převádí názvy webů na adresy. Dotazy zůstávají v tunelu; filtrující servery navíc blokují malware nebo obsah pro dospělé v každé aplikaci</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Váš vlastní server</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Výchozí — bez nastavování</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Přetáhněte sem soubor k nahrání</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Nic nenalezeno</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Složka je prázdná</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Úložiště je prázdné</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>přidejte svůj první soubor</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Vaše IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>fráze</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Fráze pro obnovení zkopírována</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX zkopírován</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profil exportován.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Vyberte složku pro soubor profilu</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Uložit sem</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Exportovat jako soubor</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exportovat jako HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Exportovat jako frázi</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Zašifrovaný soubor. Kdokoli, kdo ho má spolu s vašimi přihlašovacími údaji, se může přihlásit za vás.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Jeden řádek zašifrovaný vaším současným jménem a heslem. Změníte-li kterékoli z nich, řádek přestane fungovat.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 slov v pořadí. Samy obnoví profil, ať je heslo jakékoli.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Vázáno na vaše současné přihlašovací jméno a heslo.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Změnit je</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Rozumím, že data mé peněženky budou bezpečně zašifrována mým přihlašovacím jménem a heslem.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Rozumím, že pokud ztratím soubor pro obnovení, natrvalo ztratím přístup k peněžence a prostředkům.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Rozumím, že pokud ztratím %1 pro obnovení, natrvalo ztratím přístup k peněžence a prostředkům.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Rozumím, že %1 pro obnovení nesmím nikdy nikomu sdělit</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportovat profil</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Kopírovat %1 pro obnovení</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Fráze</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Exportovat profil</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Kopie profilu umožní komukoli, kdo ji má, přihlásit se za vás. Uložte ji tam, kam máte přístup jen vy.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Jako soubor</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Zašifrovaný soubor .profile, který uložíte na bezpečné místo</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Jako frázi</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 slov k zapsání. Vydrží i změnu hesla</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Jako HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Jeden řádek vázaný na současné jméno a heslo</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Potvrdit export</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Abyste peněženku používali bezpečně a snáze ji obnovili, exportujte profil a uložte jej na spolehlivé místo:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Exportovat profil...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Přeskočit&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportovat profil</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Uložte kopii, ze které lze tento profil obnovit</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Veřejné jméno, podle kterého vás ostatní najdou</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Přihlašovací jméno a heslo</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Změňte dvojici, kterou je profil zašifrován</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Odhlásit na tomto zařízení, profil zůstane</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Odpojit profil</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Odebrat jeho klíče jen z tohoto zařízení</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Soubor zašifrován</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Soubor dešifrován</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Dohoda o mlčenlivosti 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20. května, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Nedostatek volného místa pro nahrání souboru</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Název už existuje</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>zatím nic nestaženo</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>aktualizováno %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>zatím nestaženo</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>staženo %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>zkontrolováno %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtry obsahu</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Seznamy na disku</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Nastavené seznamy</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Žádné filtry nejsou zapnuté</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Vynutit aktualizaci</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Složka vytvořena: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Složka smazána</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Exportovat jako frázi</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exportovat jako HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Exportovat jako soubor</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Provoz zablokován: připojení VPN bylo ztraceno</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Skrýt odměny za těžbu</translation>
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
        <translation>Soubor profilu</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed fráze</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Frázi nelze ověřit</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Nesprávný HEX, jméno nebo heslo</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Nesprávná fráze</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Zpět k přihlášení</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Obnovte svůj profil</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Nastavte přihlašovací údaje</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Vyberte, jak jste profil uložili</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Toto jsou nové údaje pro toto zařízení</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Zadejte přihlašovací jméno a heslo tohoto souboru</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Vložte HEX exportovaný z tohoto profilu</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Vyberte exportovaný soubor .profile</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Zadejte všech 24 slov v pořadí</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 slov, která jste si zapsali</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Exportovaný text zamčený vaším jménem a heslem</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Soubor .profile exportovaný z aplikace</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 z 24 slov</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Zadejte HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Vyberte soubor profilu k importu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Vybrat soubor...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrdit heslo</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Obnovit profil</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Čtení klíče selhalo: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Zápis klíče selhal: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Smazání klíče selhalo: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licence třetích stran</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Nedostatek úložiště.
Lze zapnout jen odlehčený režim</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Změny se projeví po restartu</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Odlehčený řetězec</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Dostupné úložiště</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Načítání úložiště...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Místní blokátor reklam</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Blokování reklam Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Místní filtrování není nastaveno: nejsou žádné seznamy filtrů k načtení.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>místně, vaše poloha</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>nenastaveno</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Vyberte region pro připojení</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>místně, vaše poloha</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Vyberte region pro připojení</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Vyberte zemi a připojíme vás k jejím serverům</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Zatím žádný uzel VPN nenabízí zemi.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Vyberte region pro připojení</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Zatím žádný uzel VPN nenabízí zemi.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Exportovat protokoly</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Klepnutím na soubor jej sdílíte</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Žádné protokoly nenalezeny</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>nejnovější</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Toto hledání trvá příliš dlouho</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Starší řádky byly z tohoto zobrazení odebrány; soubor protokolu je uchovává.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Hledat v protokolech...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Protokol: text zkopírován.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Protokol: funkce zkopírována.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>veřejný</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>místní</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Nesprávný e-mail nebo heslo</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Zadaný e-mail nebo heslo není správné. Zkontrolujte přihlašovací údaje a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Profily nenalezeny</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Nebyly nalezeny žádné odpovídající profily.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Potvrdit přihlášení</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Povolit příště automatické přihlášení?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Probíhá převod souborů…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Když tuto možnost zapnete, aplikace si zapamatuje vaše údaje a příště vás přihlásí automaticky.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Používejte to jen na soukromém důvěryhodném zařízení.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Chyba přihlášení</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Biometrie</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Použít %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Použít biometrii</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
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
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Hlášení chyb jsou pozastavena, dokud jsou na obrazovce slova pro obnovení nebo klíč</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Opravdu chcete skončit?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Přístup k potřebným oprávněním nebyl udělen.&lt;br&gt;
            Aplikace nemůže pokračovat a bude zavřena.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Nechat VPN běžet</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android může VPN na pozadí zastavit kvůli úspoře baterie. Povolte Mirelk běžet bez omezení, aby spojení zůstalo aktivní</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Už se neptat</translation>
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
        <translation>Místa</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Úložiště</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Peněženka</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk už běží.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Současně smí běžet jen jedna instance aplikace.</translation>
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
        <translation>Těžba</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Nedostatek úložiště.
Lze zapnout jen odlehčený režim</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Stáhne se celý řetězec. Chcete začít těžit?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Stažená data řetězce budou smazána. Opravdu chcete přestat těžit?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Stahování celého řetězce zahájeno</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Těžba zastavena</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generování kontrol pro Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Síť aktivní</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Připojování k síti...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Síť </translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktivní</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>neaktivní</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Moje peněženky</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Čistá hodnota</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Přidat peněženku</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Bez názvu</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Zatím žádný protějšek. Chcete-li se připojit k síti, spusťte Mirelk s adresou uzlu:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Synchronizace se sítí…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Vloženo</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Odměna za těžbu</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Nemáte žádná oznámení</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESA ZKOPÍROVÁNA DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Peněženka pro vklady</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Spotová peněženka</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Připojení VPN selhalo</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Režim utajení byl </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>zapnut</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>vypnut</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Klepnutím se bezpečně&lt;br&gt;připojíte k VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Chraňte svá data jedním kliknutím</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Stav připojení</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Zkontrolujte, zda jste připojeni bezpečně,&lt;br&gt;nebo ne. Mějte přehled o ochraně VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Výběr místa&lt;br&gt;a údaje o připojení</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Pokračujte výběrem místa ze seznamu dostupných možností</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Přístup k peněžence</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Sledujte zůstatek a výdělky.&lt;br&gt;Vše vytěžené na jednom místě</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Oznámení a nastavení</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Zde spravujete upozornění a předvolby.&lt;br&gt;Nastavte jednou, užívejte napořád.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Zde se zobrazuje zbývající&lt;br&gt;místo v úložišti</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Hledat soubory podle názvu</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Podržením zobrazíte možnosti</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Váš odhadovaný zůstatek</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Hodnota kryptoaktiv&lt;br&gt;se neustále mění</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Zde se zobrazují&lt;br&gt;vaše nedávné transakce</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Klepnutím vytvoříte další peněženku&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Zůstatky KELT, změna aktivní&lt;br&gt;peněženky</translation>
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
        <translation>Další</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Žádná data o připojení</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Připojení:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>první:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Automatická aktualizace</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Aktualizovat připojení</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Žádná dostupná připojení</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Povolena jsou jen latinská písmena</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Pokračovat jako</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Tyto údaje sdílí několik profilů. Vyberte ten, kterým se přihlásíte.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Klepnutím kamkoli zavřete</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Stiskem Esc zavřete</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Vložit KELT do peněženky Ostrel</translation>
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
        <translation>Počkejte — VPN běží jen tehdy, když je aplikace otevřená. Skončit a přijít i o soukromí?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Vytvořením účtu
berete na vědomí, že</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Za zabezpečení svých přihlašovacích&lt;br&gt;údajů odpovídáte výhradně vy.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Společnost nemůže obnovit přístup k&lt;br&gt;vašemu účtu, pokud tyto údaje ztratíte.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Všechny akce provedené pod vaším účtem&lt;br&gt;budou přičteny vám.</translation>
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
        <translation>Fráze pro obnovení zkopírována</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX zkopírován</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Vaše fráze pro obnovení</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Toto je vaše jedinečná fráze pro obnovení o 24 slovech. Je to jediný způsob, jak obnovit přístup k profilu. Zapište si ji a uložte na bezpečné místo — nejlépe offline a mimo dohled.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Fráze pro obnovení</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Fráze HEX (zašifrovaná jménem a heslem)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Rozumím, že pokud ztratím frázi pro obnovení, natrvalo ztratím přístup k profilu a prostředkům</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Rozumím, že frázi pro obnovení nesmím nikdy nikomu sdělit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Opravdu chcete tento soubor smazat?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Zadejte název peněženky</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Název peněženky musí být kratší</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Přejmenovat peněženku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Zpět na Moje peněženky</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Čeká se na přístup ke kameře…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Na tomto zařízení nebyla nalezena kamera.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Přístup ke kameře je odepřen. Povolte jej v nastavení systému, abyste mohli naskenovat kód.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Namiřte kameru na platební QR kód</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Vyberte datovou složku Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Zadejte úplnou cestu ke složce, například %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Vyberte složku pro data Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Použít tuto složku</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Vyberte složku pro data Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Přijato</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Odesláno</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Zbývá méně než 2 GB volného místa.&lt;br&gt;Pro plné odměny je potřeba víc místa.&lt;br&gt;Jinak aplikace přejde do režimu odlehčeného řetězce.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Tuto zprávu už nezobrazovat</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Překlad není k dispozici</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Jazyk změněn</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Potvrdit export</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Potvrdit vypnutí biometrie</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Biometrické ověření selhalo. Nastavení se nezměnilo</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Tím se klíče odeberou jen z tohoto zařízení. Samotný profil zůstává. Pro potvrzení zadejte přihlašovací jméno a heslo.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nesprávné přihlašovací jméno nebo heslo</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Profil se nepodařilo smazat</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Opravdu se chcete odhlásit?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Tím se odeberou všechny profily na tomto zařízení a všechna uživatelská data a aplikace se zavře. Neexportované profily nelze obnovit.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Odebrat vše</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikace přes VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Weby mimo VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Export, uživatelské jméno, přihlašovací údaje</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filtry obsahu</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Odemykejte aplikaci bez zadávání hesla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Jazyk rozhraní</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Zobrazit průvodce</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Projít aplikaci znovu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Verze, licence, odkazy</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Vývojářská nabídka</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Nástroje pro testování</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datová složka</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Kde je uložen profil</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Datová složka změněna. Restartujte Mirelk, aby se změna projevila. Stávající data se nepřesouvají.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Přesunuto do Účtu</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Možnosti přihlášení</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Vítejte zpět</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Vytvořte si profil</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Jak má toto zařízení zacházet s vaší relací</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Vstupte do Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Začněte zadáním svých údajů</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrdit heslo</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hesla se neshodují</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>První uzel</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP serveru: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Neplatná adresa IP</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Rozumím a přijímám odpovědnost za zabezpečení účtu</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Povolit příště automatické přihlášení?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Používejte jen na důvěryhodném zařízení</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrovat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Zpět k přihlášení?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Už máte účet?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nemáte účet?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Vytvořit účet</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Potřebujete další profil?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>OBJEVTE
SKUTEČNÉ SOUKROMÍ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Běžné VPN vyžadují důvěru. My ji činíme zbytečnou — žádné protokoly, žádné centrální servery, každý uživatel je uzel.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Decentralizovaně a skutečně anonymně</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Žádné protokoly, žádné centrální servery</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Brouzdejte volně, bez místních omezení</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Jakýkoli web odkudkoli</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Soukromí vše v jednom</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, bezpečné úložiště a soukromé zprávy</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Nová peněženka vytvořena</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Složky </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Nedávné soubory</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Ahoj, poznejte výhody bezpečného úložiště!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Ahoj! Tady můžete bezpečně ukládat své osobní soubory.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Je to decentralizované úložiště — bezpečnější než cloud nebo běžný pevný disk.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Když nahrajete soubor, rozdělí se na části.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Každá část se zašifruje a odešle na různé uzly sítě.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Když soubor potřebujete, složí se z těchto zašifrovaných fragmentů.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Nikdo kromě vás k němu nemá přístup. Soubor nikdy neleží na jednom místě ani celý ve vašem zařízení.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Nikdo kromě vás neví, co ukládáte.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Ani my obsah nevidíme. Vše se šifruje přímo ve vašem zařízení.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Můžete nahrávat soubory a vytvářet složky bez obav o bezpečnost dat.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Hodí se na dokumenty, mediální soubory i jakékoli citlivé informace.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Stačí klepnout na „Přidat soubor“ nebo „Vytvořit složku“ a nahrát, co potřebujete.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Ahoj! Zjistěte, proč je Mirelk lepší než běžná VPN.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>U běžné VPN vidí váš provoz firma, které služba patří.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Může vaše data sledovat nebo ukládat.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk nemá žádné centrální servery.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Síť tvoří zařízení ostatních uživatelů.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Váš provoz se šifruje, dělí na části a posílá přes různá zařízení.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Nikdo tak nevidí, kam chodíte, ani nemůže tuto činnost spojit s vámi.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Navíc s Mirelk je technicky nemožné poslat přes vaše připojení nelegální provoz.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>U běžných VPN, zvlášť bezplatných, může být vaše připojení bez vašeho vědomí využito k cizím účelům.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Užívejte si to, nezapomeňte zapnout technická oznámení a zůstaňme v kontaktu.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Ahoj! Tohle je vaše decentralizovaná kryptopeněženka, která není spojena s žádnými osobními údaji.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Právě to ji činí bezpečnou.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Pokud používáte kryptoměny, můžete se na toto řešení spolehnout.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Je dokonce bezpečnější než běžná decentralizovaná peněženka.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Naše peněženka běží na DFS a síti Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Vaše IP adresa, poloha a další osobní údaje tak nejsou spojeny s vašimi transakcemi.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Tady můžete uchovávat, přijímat a odesílat tokeny KELT a další kryptoměny.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Ahoj! Pokud chcete vydělávat, můžete provozovat uzel a podporovat síť Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Část síťového provozu bude procházet vaším zařízením.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Za to dostanete odměny v tokenech KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Je to podobné těžbě bitcoinu, ale bez složitých výpočtů a speciálního hardwaru.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Jednoduše sdílíte své prostředky a pomáháte síti běžet rychleji a růst.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Pokud chcete vědět víc o tom, jak uzly fungují a kolik můžete vydělat, všechny podrobnosti najdete na našem blogu.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Příprava Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Stahování Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Příjem dat ze sítě...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Čeká se na připojení...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sekcí</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Kontrola integrity Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generování kontrol pro Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Stahování aktérů...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Dokončování...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>aktérů</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Kliknutím na &lt;b&gt;OK&lt;/b&gt; otevřete web.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vyžadována aktualizace&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Stáhněte si nejnovější verzi z </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Neshoda verzí&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Verze vašeho uzlu je novější, než druhý uzel podporuje. Počkejte na aktualizaci uzlu nebo použijte starší verzi klienta z </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nekompatibilní síť&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Stáhněte si aktualizovaného klienta z </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Adresa peněženky je prázdná.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Chyba v názvu měny.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Částka je prázdná.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Adresa peněženky je neplatná.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Uživatel %1 nebyl nalezen.
Zkontrolujte uživatelské jméno a zkuste to znovu.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Žádná peněženka</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Data importu jsou prázdná</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Přihlašovací jméno a heslo jsou prázdné.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Zadané uživatelské jméno nebo heslo není správné. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Data JSON jsou prázdná</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Import selhal: přístup k souboru</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Import selhal: obsah souboru</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Import selhal: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profil úspěšně importován!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Export selhal: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Export selhal: cesta k souboru</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Export selhal: přístup k souboru</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Export selhal: zápis souboru</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profil uložen do souboru!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Nejsou vybrány žádné filtry</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Stahování… %1 z %2 seznamů na disku</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Žádné protokoly nenalezeny</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Nedostatek volného místa</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Vyberte složku</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Otevřít soubory</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Tato složka je prázdná</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NOVÉ</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Max.</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Klepněte sem</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klikněte sem</translation>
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
        <translation>20. května, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Peněženky</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Hlášení obsahuje nejvýše %1 obrázků</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Hlášení chyby odesláno! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Chyba: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Chyba: upravený obrázek se nepodařilo uložit</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Zadejte svůj API token pro Tracker, abyste mohli odesílat hlášení chyb.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Systém hlášení chyb není nastaven</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Token získáte na</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Hlášení chyby</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Popis (volitelné)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Systém hlášení chyb není nastaven</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Hlášení obsahuje nejvýše %1 obrázků</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Obrázek je větší než %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Neočekávaná odpověď serveru: chybí ID úkolu</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Nedávné transakce</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Žádné transakce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum a čas</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Běžná</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Odměna za těžbu</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emise</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Podrobnosti převodu</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Částka zkopírována</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Odesílatel zkopírován</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Komu</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Příjemce zkopírován</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash zkopírován</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sekce</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Sekce zkopírována</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Datum zkopírováno</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Odměna za těžbu</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emise</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Schváleno</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracovává se</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Zpět na Moje peněženky</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transakce proběhla!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Transakce selhala!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Stahování selhalo</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Vyžadována aktualizace</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;na verzi &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>nebo stáhněte z</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Aktualizovat aplikaci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Uživatelské jméno musí mít víc než 5 znaků</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Uživatelské jméno musí mít méně než 30 znaků</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Uživatelské jméno nesmí začínat číslicí</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Uživatelské jméno smí obsahovat jen písmena, číslice, podtržítko a tečku</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Uživatelské jméno nesmí začínat ani končit podtržítkem nebo tečkou</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Uživatelské jméno nesmí obsahovat po sobě jdoucí podtržítka nebo tečky</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Uživatelské jméno musí obsahovat aspoň 2 písmena</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Uživatelské jméno nesmí vypadat jako název domény</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Uživatelské jméno obsahuje zakázaná slova</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Uživatelské jméno nesmí obsahovat oficiální názvy ani značky</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Toto uživatelské jméno už existuje</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abcházie</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghánistán</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Ålandy</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albánie</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžírsko</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Americká Samoa</translation>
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
        <translation>Antigua a Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrálie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Rakousko</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Ázerbájdžán</translation>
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
        <translation>Baleáry</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladéš</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>Baskicko</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bělorusko</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgie</translation>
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
        <translation>Bhútán</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolívie</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Svatý Eustach a Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna a Hercegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazílie</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Britská Kolumbie</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britské indickooceánské území</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britské Panenské ostrovy</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunej</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulharsko</translation>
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
        <translation>Kambodža</translation>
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
        <translation>Kanárské ostrovy</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Kapverdy</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kapverdy</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmanské ostrovy</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Středoafrická republika</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Čad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Čína</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kokosové ostrovy</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Kokosový ostrov</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbie</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komory</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookovy ostrovy</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Korsika</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kostarika</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Chorvatsko</translation>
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
        <translation>Kypr</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Česko</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Česká republika</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Demokratická republika Kongo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Demokratická republika Kongo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dánsko</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Džibutsko</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikánská republika</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Východní Timor</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Východní Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvádor</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Anglie</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Rovníková Guinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonsko</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopie</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Evropská unie</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandy</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faerské ostrovy</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finsko</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francie</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Francouzská Polynésie</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Galapágy</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Německo</translation>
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
        <translation>Řecko</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grónsko</translation>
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
        <translation>Havaj</translation>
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
        <translation>Maďarsko</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indie</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Írán</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irák</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irsko</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Ostrov Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itálie</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Pobřeží slonoviny</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamajka</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonsko</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordánsko</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazachstán</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Keňa</translation>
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
        <translation>Kuvajt</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kyrgyzstán</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lotyšsko</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Libérie</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lichtenštejnsko</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lucembursko</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Macao</translation>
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
        <translation>Malajsie</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maledivy</translation>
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
        <translation>Marshallovy ostrovy</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Marshallův ostrov</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritánie</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauricius</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>Melilla</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronésie</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavsko</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monako</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolsko</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Černá Hora</translation>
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
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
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
        <translation>Nepál</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>Nizozemsko</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nizozemsko</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nový Zéland</translation>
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
        <translation>Nigérie</translation>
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
        <translation>Severní Korea</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Severní Kypr</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Severní Mariany</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Severní Mariany</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norsko</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omán</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Orkneje</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Osetie</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pákistán</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>Palestinská území</translation>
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
        <translation>Papua-Nová Guinea</translation>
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
        <translation>Filipíny</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Pitcairnovy ostrovy</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polsko</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalsko</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Portoriko</translation>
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
        <translation>Severní Makedonie</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Republika Makedonie</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumunsko</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusko</translation>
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
        <translation>Západní Sahara</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Saharská arabská demokratická republika</translation>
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
        <translation>Svatý Tomáš a Princův ostrov</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Svatý Tomáš a Princův ostrov</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardinie</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saúdská Arábie</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Skotsko</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Srbsko</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychely</translation>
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
        <translation>Svatý Eustach</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovensko</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovinsko</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Šalamounovy ostrovy</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somálsko</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Somaliland</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Jihoafrická republika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Jižní Korea</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Jižní Súdán</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Španělsko</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Srí Lanka</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Svatý Bartoloměj</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>Svatý Bartoloměj</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Svatá Lucie</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Svatá Lucie</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Svatý Vincenc a Grenadiny</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Svatý Vincenc a Grenadiny</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Súdán</translation>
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
        <translation>Svazijsko</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Švédsko</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Švýcarsko</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Sýrie</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tchaj-wan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tádžikistán</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thajsko</translation>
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
        <translation>Podněstří</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad a Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisko</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turecko</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistán</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks a Caicos</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Turks a Caicos</translation>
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
        <translation>Ukrajina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Spojené arabské emiráty</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Spojené království</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Organizace spojených národů</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Spojené státy</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistán</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatikán</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikán</translation>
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
        <translation>Americké Panenské ostrovy</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Panenské ostrovy</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Wales</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktida</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Vánoční ostrov</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francouzská Guyana</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francouzská jižní a antarktická území</translation>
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
        <translation>Nová Kaledonie</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Svatý Martin</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre a Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis a Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Svatá Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Jižní Georgie a Jižní Sandwichovy ostrovy</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Svatý Kryštof a Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Špicberky a Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Menší odlehlé ostrovy USA</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Připojení je v závěrečné fázi. Nyní už jej nelze zastavit.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Zatím není nabízeno žádné místo. Zkuste to za chvíli.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>uzly</translation>
    </message>
    <message>
        <source>node</source>
        <translation>uzel</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Poznejte vylepšené zabezpečení Mirelk za 40 sekund!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Aplikace zde vypnuté jdou mimo VPN — váš poskytovatel vidí jejich provoz. Platí po opětovném připojení</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Hledat aplikace</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Vše přes VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Vše přímo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Přes VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Mimo VPN</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Zadejte adresu webu, např. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Tyto weby jdou mimo VPN, takže je váš poskytovatel vidí. Včetně subdomén. Některé prohlížeče mohou web přesto poslat přes VPN. Platí po opětovném připojení</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>nepoužito</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Nenastaveno</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n zapnut</numerusform>
            <numerusform>%n zapnuty</numerusform>
            <numerusform>%n zapnuto</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Nastavení VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Další servery skryjí vaši skutečnou IP před výstupním uzlem. Pomalejší, ale soukromější</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Který server vyhledává adresy webů</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtry obsahu</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Reklamy, malware, hazard, weby pro dospělé</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikace přes VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Weby mimo VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Optimalizace úložiště...&lt;br&gt;Počkejte prosím...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Zabezpečený režim je aktivní.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Transakce </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> schválena.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> nebyla schválena.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transakce odeslána ke schválení.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, máme pro vás průvodce peněženkou.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Více o těžbě.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Žádný připojený uzel: zůstatky čekají na síť.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Řetězec se synchronizuje: zůstatky budou následovat.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Zastavit těžbu</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Zahájit těžbu</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Vložit</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Kopírovat adresu</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESA ZKOPÍROVÁNA DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Přejmenovat peněženku</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Kopírovat adresu</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESA ZKOPÍROVÁNA DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Přejmenovat peněženku</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Peněženky</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Název peněženky nebyl uložen: síť zatím není dostupná.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Obdrželi jste %1 KELT jako odměny za těžbu</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Obdrželi jste %1 vyražených KELT</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Obdrželi jste %1 KELT od uživatele %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Odeslali jste %1 KELT uživateli %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Obdrželi jste %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>OBJEVTE
SKUTEČNÉ SOUKROMÍ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Běžné VPN vyžadují důvěru. My ji činíme zbytečnou — žádné protokoly, žádné centrální servery, každý uživatel je uzel.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Decentralizovaně a skutečně anonymně</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Žádné protokoly, žádné centrální servery</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Brouzdejte volně, bez místních omezení</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Jakýkoli web odkudkoli</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Soukromí vše v jednom</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, bezpečné úložiště a soukromé zprávy</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Začít</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Už mám profil</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Zpět na Moje peněženky</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Snažíte se poslat prostředky do stejné peněženky</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Potvrdit platbu</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Vybrat na</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Toto není adresa peněženky</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>K dispozici</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Přijatá částka</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Síťový poplatek</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Peněženka se synchronizuje — odesílání bude možné, jakmile bude zůstatek aktuální</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Vyberte peněženku, ze které posíláte</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Zadejte částku, kterou peněženka obsahuje</translation>
    </message>
</context>
</TS>
