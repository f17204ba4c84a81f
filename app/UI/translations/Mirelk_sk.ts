<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Beží na Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencie tretích strán</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Používateľské meno odstránené</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Používateľské meno uložené</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Zmeniť používateľské meno</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Toto meno je verejné: ostatní vás podľa neho nájdu a v celej sieti je jedinečné. Neskôr ho môžete zmeniť.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 až 30 znakov · latinské písmená, číslice, bodka a podčiarkovník · aspoň dve písmená · nesmie začínať číslicou, bodkou ani podčiarkovníkom</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Nahrať súbor</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Nahrať súbor</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopírované do schránky</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>Reklamné ID je prázdne (ladiaca zostava, zatiaľ nezískané alebo obmedzené používateľom)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>ID AppsFlyer je prázdne (ladiaca zostava alebo SDK nespustené)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Zatiaľ bez atribúcie (ladiaca zostava, alebo ju SDK ešte nenahlásilo)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Všetky údaje skopírované do schránky</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Žiadne údaje AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Atribúcia</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Reklamné ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>ID AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Zdroj inštalácie</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Konverzie AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Späť do mojej peňaženky</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Odhadovaný zostatok</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Aktuálny zostatok</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Ťažba je aktívna</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Zastaviť ťažbu</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Začať ťažbu</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Vyžaduje sa pri automatickom prihlásení a pred exportom profilu</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Chráni reláciu už uloženú na tomto zariadení: aplikácia si vyžiada odtlačok prsta alebo tvár, než vás automaticky prihlási a než vydá kópiu profilu.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Nenahrádza heslo a sama nič nešifruje — ručné prihlásenie funguje ako predtým.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>využité z</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlasovacie meno</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Rýchle pripojenie</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Blokovanie reklám aktívne</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Nedá sa pripojiť: služba Tarvel VPN nebeží.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN odpojená. Služba VPN sa neočakávane zastavila.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Miestny filter sa nepodarilo spustiť</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>Pripojenie VPN sa stratilo: jeho reťazec sa už nedostane na internet.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>Pripojenie VPN sa stratilo: služba VPN sa zastavila.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>Pripojenie VPN sa stratilo: cez jeho reťazec nie je internet.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>Pripojenie VPN sa skončilo: príliš dlho neprešla žiadna prevádzka.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Pripojenie VPN sa nepodarilo obnoviť: cez jeho reťazec nie je internet.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Vaša prevádzka zostane zablokovaná, kým sa znova nepripojíte alebo neodpojíte.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Vaša prevádzka nie je chránená, kým sa znova nepripojíte.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>PRIPÁJA SA</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN PRIPOJENÁ</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NEPRIPOJENÁ</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Blokovať reklamy</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Skryje väčšinu reklám v aplikáciách a na weboch</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite zastaví veľké reklamné siete vrátane Googlu. Pro pridáva dlhý chvost a k tomu sledovače a skrytú analytiku</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Blokovať malvér a phishing</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Chráni vás pred podvodnými a zavírenými webmi, ktoré kradnú heslá a peniaze</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite pokrýva dávno známe hrozby. Pro sa aktualizuje denne a zachytí nové podvodné weby skôr, než sa rozšíria</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Blokovať hazard</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Blokuje weby kasín a stávok</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Blokovať weby pre dospelých</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Skryje weby pre dospelých. Hodí sa na rodinné zariadenia</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite pokrýva známe weby. Pro zachytí aj zrkadlá a dlhý chvost, ktoré Lite minie</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Blokuje nežiaduci obsah v každej aplikácii, kým je VPN pripojená. Zoznamy Lite pôsobia okamžite a nebadane; zoznamy Pro blokujú oveľa viac a pripojenie trvá o chvíľu dlhšie</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nenastavené</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Zmeny platia po opätovnom pripojení</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Zoznamy Pro obsahujú státisíce domén — pripojenie trvá o niečo dlhšie a aplikácia spotrebuje viac prostriedkov</translation>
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
        <translation>Keď web prestane fungovať, prepnite jeho filter späť na Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Náhodné pripojenie</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>akýkoľvek dostupný</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>uzly</translation>
    </message>
    <message>
        <source>node</source>
        <translation>uzol</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Priečinok bez názvu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Tento názov alebo symbol tokenu je vyhradený</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Tento názov alebo symbol tokenu nie je povolený</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Nastaviť názov tokenu</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Nastaviť symbol tokenu</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Nastaviť počet tokenov</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Riadiaca adresa</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Vygenerovať farbu</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Vygenerovať token</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Peňaženku sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Vytvoriť novú peňaženku</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Názov peňaženky</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>voliteľné</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Mena peňaženky</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Súčasné meno alebo heslo nie je správne</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Prihlasovacie meno a heslo zmenené</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Prihlasovacie meno a heslo</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Nikde sa neukladajú: sú kľúčom, ktorým je profil zašifrovaný. Ich zmena profil na tomto zariadení znova zašifruje.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Súčasné prihlasovacie meno</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Súčasné heslo</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Nové prihlasovacie meno</translation>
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
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Váš exportovaný HEX sa zmení</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Po zmene ho exportujte znova. Seed fráza zostáva rovnaká.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmeniť</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Naozaj chcete tento priečinok odstrániť?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Odpojiť profil</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Tým sa profil odstráni len z tohto zariadenia. Samotný profil sa neodstráni: žije v sieti a na akomkoľvek zariadení sa môžete znova prihlásiť pomocou seed frázy, súboru alebo HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Záznamy už zverejnené v sieti tam zostávajú — distribuovaná účtovná kniha nemá vlastníka, ktorý by ich mohol stiahnuť.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Uschovajte seed frázu, súbor alebo HEX: pomocou tejto kópie sa prihlásite znova. Bez nej sa do tohto profilu nedostanete.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Odpojiť na tomto zariadení</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Späť na Moje peňaženky</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESA SKOPÍROVANÁ DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Obrázok sa nepodarilo pripraviť</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Zobraziť na celú obrazovku</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Požadovaná suma (voliteľné)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Adresa na vklad</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Zdieľať adresu</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Obrázok adresy je pripravený.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Kopírovať obrázok</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>OBRÁZOK SKOPÍROVANÝ DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Obrázok sa nepodarilo uložiť</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Vývojárska ponuka</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Prepínače a obrazovky na testovanie. Menia správanie aplikácie — nesiahajte na ne, ak neviete, čo robia.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Zapnúť Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Odosielať hlásenia o pádoch a chybách do systému úloh</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Pripojenia</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Uzly, s ktorými tento uzol práve komunikuje</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Čítať záznam aktuálneho behu v aplikácii</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportovať záznamy</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Vybrať beh a zdieľať jeho súbor záznamu</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribúcia</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Odkiaľ táto inštalácia podľa hlásenia pochádza</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtre obsahu</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Ktoré zoznamy blokovania dorazili do tunela a kedy</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Odstrániť profily a všetky používateľské údaje</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Vymaže všetky profily na tomto zariadení a zatvorí aplikáciu</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Vývojárska ponuka</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Zapnúť Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportovať záznamy</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Čaká sa na pripojenie k sieti</translation>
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
        <translation>súbor</translation>
    </message>
    <message>
        <source>files</source>
        <translation>súbory</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Súbor sa nepodarilo odstrániť</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Zatiaľ žiadny partnerský uzol. Stránka Miesta hovorí, ako sa pripojiť k sieti.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Neplatná cesta exportu</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Nedostatok voľného miesta na export súboru</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Súbor sa nepodarilo exportovať</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Súbor na zadanej ceste už existuje</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Súbor exportovaný</translation>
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
        <translation>Priečinok sa nepodarilo vytvoriť</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Nadradený priečinok sa nenašiel</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Nadradená položka nie je priečinok</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Neplatný názov priečinka</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Priečinok sa nepodarilo odstrániť</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Zadajte adresu DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Tento server DNS neodpovedá</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Vlastný DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Adresa DNS, napr.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Overuje sa…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Server DNS prevádza názvy webov na adresy. Dopyty zostávajú v tuneli; filtrujúce servery navyše blokujú malvér alebo obsah pre dospelých v každej aplikácii</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Váš vlastný server</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Predvolené — bez nastavovania</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Presuňte sem súbor na nahratie</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Nič sa nenašlo</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Priečinok je prázdny</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Úložisko je prázdne</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>pridajte svoj prvý súbor</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Vaša IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>fráza</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Fráza na obnovenie skopírovaná</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX skopírovaný</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profil exportovaný.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Vyberte priečinok pre súbor profilu</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Uložiť sem</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Exportovať ako súbor</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exportovať ako HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Exportovať ako frázu</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Zašifrovaný súbor. Ktokoľvek, kto ho má spolu s vašimi prihlasovacími údajmi, sa môže prihlásiť za vás.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Jeden riadok zašifrovaný vaším súčasným menom a heslom. Ak zmeníte ktorékoľvek z nich, riadok prestane fungovať.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 slov v poradí. Samy obnovia profil, nech je heslo akékoľvek.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Viazané na vaše súčasné prihlasovacie meno a heslo.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Zmeniť ich</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Rozumiem, že údaje mojej peňaženky budú bezpečne zašifrované mojím prihlasovacím menom a heslom.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Rozumiem, že ak stratím súbor na obnovenie, natrvalo stratím prístup k peňaženke a prostriedkom.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Rozumiem, že ak stratím %1 na obnovenie, natrvalo stratím prístup k peňaženke a prostriedkom.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Rozumiem, že %1 na obnovenie nesmiem nikdy nikomu prezradiť</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportovať profil</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Kopírovať %1 na obnovenie</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Fráza</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>Súbor sa nenašiel</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Exportovať profil</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Kópia profilu umožní komukoľvek, kto ju má, prihlásiť sa za vás. Uložte ju tam, kam máte prístup len vy.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Ako súbor</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Zašifrovaný súbor .profile, ktorý uložíte na bezpečné miesto</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Ako frázu</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 slov na zapísanie. Vydrží aj zmenu hesla</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Ako HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Jeden riadok viazaný na súčasné meno a heslo</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Potvrdiť export</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Aby ste peňaženku používali bezpečne a ľahšie ju obnovili, exportujte profil a uložte ho na spoľahlivé miesto:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Exportovať profil...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Preskočiť&gt;</translation>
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
        <translation>Exportovať profil</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Uložte kópiu, z ktorej sa dá tento profil obnoviť</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Verejné meno, podľa ktorého vás ostatní nájdu</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Prihlasovacie meno a heslo</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Zmeňte dvojicu, ktorou je profil zašifrovaný</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Odhlásiť na tomto zariadení, profil zostane</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Odpojiť profil</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Odstrániť jeho kľúče len z tohto zariadenia</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Súbor zašifrovaný</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Súbor dešifrovaný</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Dohoda o mlčanlivosti 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20. mája, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Nedostatok voľného miesta na nahratie súboru</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Názov už existuje</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>zatiaľ nič nestiahnuté</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>aktualizované %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>zatiaľ nestiahnuté</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>stiahnuté %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>skontrolované %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtre obsahu</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Zoznamy na disku</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Nastavené zoznamy</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Nie sú zapnuté žiadne filtre</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Vynútiť aktualizáciu</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Priečinok vytvorený: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Priečinok odstránený</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Exportovať ako frázu</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exportovať ako HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Exportovať ako súbor</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Prevádzka zablokovaná: pripojenie VPN sa stratilo</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Skryť odmeny za ťažbu</translation>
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
        <translation>Súbor profilu</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed fráza</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Frázu nemožno overiť</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Nesprávny HEX, meno alebo heslo</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Nesprávna fráza</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Späť na prihlásenie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Obnovte svoj profil</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Nastavte prihlasovacie údaje</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Vyberte, ako ste profil uložili</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Toto sú nové údaje pre toto zariadenie</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Zadajte prihlasovacie meno a heslo tohto súboru</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Vložte HEX exportovaný z tohto profilu</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Vyberte exportovaný súbor .profile</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Zadajte všetkých 24 slov v poradí</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 slov, ktoré ste si zapísali</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Exportovaný text zamknutý vaším menom a heslom</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Súbor .profile exportovaný z aplikácie</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 z 24 slov</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Zadajte HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Vyberte súbor profilu na import</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmeniť</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Vybrať súbor...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlasovacie meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrdiť heslo</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Obnoviť profil</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Čítanie kľúča zlyhalo: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Zápis kľúča zlyhal: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Odstránenie kľúča zlyhalo: %1</translation>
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
        <translation>Licencie tretích strán</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Nedostatok úložiska.
Dá sa zapnúť len odľahčený režim</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Zmeny sa prejavia po reštarte</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Odľahčený reťazec</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Dostupné úložisko</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Načítava sa úložisko...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Miestny blokovač reklám</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Blokovanie reklám Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Miestne filtrovanie nie je nastavené: nie sú žiadne zoznamy filtrov na načítanie.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>miestne, vaša poloha</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>nenastavené</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Vyberte región na pripojenie</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>miestne, vaša poloha</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Vyberte región na pripojenie</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Vyberte krajinu a pripojíme vás k jej serverom</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Zatiaľ žiadny uzol VPN neponúka krajinu.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Vyberte región na pripojenie</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Zatiaľ žiadny uzol VPN neponúka krajinu.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Exportovať záznamy</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Ťuknutím na súbor ho zdieľate</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Nenašli sa žiadne záznamy</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>najnovší</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Toto hľadanie trvá príliš dlho</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Staršie riadky boli z tohto zobrazenia odstránené; súbor záznamu ich uchováva.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Hľadať v záznamoch...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Záznam: text skopírovaný.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Záznam: funkcia skopírovaná.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>verejný</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>miestny</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Nesprávny e-mail alebo heslo</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Zadaný e-mail alebo heslo nie je správne. Skontrolujte prihlasovacie údaje a skúste to znova.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Profily sa nenašli</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Nenašli sa žiadne zodpovedajúce profily.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Potvrdiť prihlásenie</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Povoliť nabudúce automatické prihlásenie?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Prebieha prevod súborov…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Prihlásenie</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Ak túto možnosť zapnete, aplikácia si zapamätá vaše údaje a nabudúce vás prihlási automaticky.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Používajte to len na súkromnom dôveryhodnom zariadení.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Chyba prihlásenia</translation>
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
        <translation>Použiť %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Použiť biometriu</translation>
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
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Hlásenia chýb sú pozastavené, kým sú na obrazovke slová na obnovenie alebo kľúč</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Naozaj chcete skončiť?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Prístup k potrebným povoleniam nebol udelený.&lt;br&gt;
            Aplikácia nemôže pokračovať a zatvorí sa.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Nechať VPN bežať</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android môže VPN na pozadí zastaviť kvôli úspore batérie. Povoľte Mirelk bežať bez obmedzení, aby spojenie zostalo aktívne</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Už sa nepýtať</translation>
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
        <translation>Miesta</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Úložisko</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Peňaženka</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Upozornenia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk už beží.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Naraz môže bežať len jedna inštancia aplikácie.</translation>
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
        <translation>Ťažba</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Nedostatok úložiska.
Dá sa zapnúť len odľahčený režim</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Stiahne sa celý reťazec. Chcete začať ťažiť?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Stiahnuté údaje reťazca sa odstránia. Naozaj chcete prestať ťažiť?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Sťahovanie celého reťazca sa začalo</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Ťažba zastavená</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generujú sa kontroly pre Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Sieť aktívna</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Pripája sa k sieti...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieť </translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktívna</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>neaktívna</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Moje peňaženky</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Čistá hodnota</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Pridať peňaženku</translation>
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
        <translation>Zatiaľ žiadny partnerský uzol. Ak sa chcete pripojiť k sieti, spustite Mirelk s adresou uzla:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Synchronizácia so sieťou…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Vložené</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Odmena za ťažbu</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Oznámenie</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Nemáte žiadne oznámenia</translation>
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
        <translation>ADRESA SKOPÍROVANÁ DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Peňaženka na vklady</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Spotová peňaženka</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Pripojenie VPN zlyhalo</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Režim utajenia bol </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>zapnutý</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>vypnutý</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Ťuknutím sa bezpečne&lt;br&gt;pripojíte k VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Chráňte svoje údaje jedným kliknutím</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Stav pripojenia</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Skontrolujte, či ste pripojení bezpečne,&lt;br&gt;alebo nie. Majte prehľad o ochrane VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Výber miesta&lt;br&gt;a údaje o pripojení</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Pokračujte výberom miesta zo zoznamu dostupných možností</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Prístup k peňaženke</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Sledujte zostatok a zárobky.&lt;br&gt;Všetko vyťažené na jednom mieste</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Oznámenia a nastavenia</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Tu spravujete upozornenia a predvoľby.&lt;br&gt;Nastavte raz, užívajte navždy.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Tu sa zobrazuje zostávajúce&lt;br&gt;miesto v úložisku</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Hľadať súbory podľa názvu</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Podržaním zobrazíte možnosti</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Váš odhadovaný zostatok</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Hodnota kryptoaktív&lt;br&gt;sa neustále mení</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Tu sa zobrazujú&lt;br&gt;vaše nedávne transakcie</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Ťuknutím vytvoríte ďalšiu peňaženku&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Zostatky KELT, zmena aktívnej&lt;br&gt;peňaženky</translation>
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
        <translation>Ďalej</translation>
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
        <translation>Žiadne údaje o pripojení</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Pripojenia:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>prvý:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Automatická aktualizácia</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Aktualizovať pripojenia</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Žiadne dostupné pripojenia</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Povolené sú len latinské písmená</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Galéria</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Pokračovať ako</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Tieto údaje zdieľa niekoľko profilov. Vyberte ten, ktorým sa prihlásite.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Ťuknutím kamkoľvek zatvoríte</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Stlačením Esc zatvoríte</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Vložiť KELT do peňaženky Ostrel</translation>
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
        <translation>Počkajte — VPN beží len vtedy, keď je aplikácia otvorená. Skončiť a prísť aj o súkromie?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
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
        <translation>Vytvorením účtu
beriete na vedomie, že</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Za zabezpečenie svojich prihlasovacích&lt;br&gt;údajov zodpovedáte výhradne vy.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Spoločnosť nemôže obnoviť prístup k&lt;br&gt;vášmu účtu, ak tieto údaje stratíte.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Všetky akcie vykonané pod vaším účtom&lt;br&gt;budú pripísané vám.</translation>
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
        <translation>Fráza na obnovenie skopírovaná</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX skopírovaný</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Vaša fráza na obnovenie</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Toto je vaša jedinečná fráza na obnovenie s 24 slovami. Je to jediný spôsob, ako obnoviť prístup k profilu. Zapíšte si ju a uložte na bezpečné miesto — najlepšie offline a mimo dohľadu.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Fráza na obnovenie</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Fráza HEX (zašifrovaná menom a heslom)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Rozumiem, že ak stratím frázu na obnovenie, natrvalo stratím prístup k profilu a prostriedkom</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Rozumiem, že frázu na obnovenie nesmiem nikdy nikomu prezradiť</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Naozaj chcete tento súbor odstrániť?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Zadajte názov peňaženky</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Názov peňaženky musí byť kratší</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Premenovať peňaženku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Späť na Moje peňaženky</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Čaká sa na prístup ku kamere…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>V tomto zariadení sa nenašla kamera.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Prístup ku kamere je zamietnutý. Povoľte ho v nastaveniach systému, aby ste mohli naskenovať kód.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Namierte kameru na platobný QR kód</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Vyberte priečinok údajov Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Zadajte úplnú cestu k priečinku, napríklad %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Vyberte priečinok pre údaje Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Použiť tento priečinok</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Vyberte priečinok pre údaje Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Prijaté</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Odoslané</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Zostáva menej než 2 GB voľného miesta.&lt;br&gt;Na plné odmeny treba viac miesta.&lt;br&gt;Inak aplikácia prejde do režimu odľahčeného reťazca.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Túto správu už nezobrazovať</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Preklad nie je k dispozícii</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Jazyk zmenený</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Potvrdiť export</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Potvrdiť vypnutie biometrie</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Biometrické overenie zlyhalo. Nastavenie sa nezmenilo</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Tým sa kľúče odstránia len z tohto zariadenia. Samotný profil zostáva. Na potvrdenie zadajte prihlasovacie meno a heslo.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nesprávne prihlasovacie meno alebo heslo</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Profil sa nepodarilo odstrániť</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Naozaj sa chcete odhlásiť?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Tým sa odstránia všetky profily na tomto zariadení a všetky používateľské údaje a aplikácia sa zatvorí. Neexportované profily nemožno obnoviť.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikácie cez VPN</translation>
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
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Export, používateľské meno, prihlasovacie údaje</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filtre obsahu</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Odomykajte aplikáciu bez zadávania hesla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Jazyk rozhrania</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Zobraziť sprievodcu</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Prejsť aplikáciu znova</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Verzia, licencie, odkazy</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Vývojárska ponuka</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Nástroje na testovanie</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Priečinok údajov</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Kde je uložený profil</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Priečinok údajov zmenený. Reštartujte Mirelk, aby sa zmena prejavila. Existujúce údaje sa nepresúvajú.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Presunuté do Účtu</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Možnosti prihlásenia</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Vitajte späť</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Vytvorte si profil</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Ako má toto zariadenie zaobchádzať s vašou reláciou</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Vstúpte do Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Začnite zadaním svojich údajov</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlasovacie meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrdiť heslo</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Heslá sa nezhodujú</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Prvý uzol</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP servera: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Neplatná adresa IP</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Rozumiem a prijímam zodpovednosť za zabezpečenie účtu</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Povoliť nabudúce automatické prihlásenie?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Používajte len na dôveryhodnom zariadení</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrovať</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Späť na prihlásenie?</translation>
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
        <translation>Vytvoriť účet</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Potrebujete ďalší profil?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>OBJAVTE
SKUTOČNÉ SÚKROMIE</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Bežné VPN vyžadujú dôveru. My ju robíme zbytočnou — žiadne záznamy, žiadne centrálne servery, každý používateľ je uzol.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Decentralizovane a skutočne anonymne</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Žiadne záznamy, žiadne centrálne servery</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Prehliadajte voľne, bez miestnych obmedzení</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Akýkoľvek web odkiaľkoľvek</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Súkromie všetko v jednom</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, bezpečné úložisko a súkromné správy</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Nová peňaženka vytvorená</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Priečinky </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Nedávne súbory</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Ahoj, spoznajte výhody bezpečného úložiska!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Ahoj! Tu môžete bezpečne ukladať svoje osobné súbory.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Je to decentralizované úložisko — bezpečnejšie než cloud alebo bežný pevný disk.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Keď nahráte súbor, rozdelí sa na časti.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Každá časť sa zašifruje a odošle na rôzne uzly siete.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Keď súbor potrebujete, poskladá sa z týchto zašifrovaných fragmentov.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Nikto okrem vás k nemu nemá prístup. Súbor nikdy neleží na jednom mieste ani celý vo vašom zariadení.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Nikto okrem vás nevie, čo ukladáte.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Ani my obsah nevidíme. Všetko sa šifruje priamo vo vašom zariadení.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Môžete nahrávať súbory a vytvárať priečinky bez obáv o bezpečnosť údajov.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Hodí sa na dokumenty, mediálne súbory aj akékoľvek citlivé informácie.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Stačí ťuknúť na „Pridať súbor“ alebo „Vytvoriť priečinok“ a nahrať, čo potrebujete.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Ahoj! Zistite, prečo je Mirelk lepší než bežná VPN.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Pri bežnej VPN vidí váš prenos firma, ktorej služba patrí.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Môže vaše údaje sledovať alebo ukladať.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk nemá žiadne centrálne servery.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Sieť tvoria zariadenia ostatných používateľov.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Váš prenos sa šifruje, delí na časti a posiela cez rôzne zariadenia.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Nikto tak nevidí, kam chodíte, ani nemôže túto činnosť spojiť s vami.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Navyše s Mirelk je technicky nemožné poslať cez vaše pripojenie nelegálny prenos.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Pri bežných VPN, najmä bezplatných, môže byť vaše pripojenie bez vášho vedomia využité na cudzie účely.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Užívajte si to, nezabudnite zapnúť technické oznámenia a zostaňme v kontakte.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Ahoj! Toto je vaša decentralizovaná kryptopeňaženka, ktorá nie je spojená so žiadnymi osobnými údajmi.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Práve to ju robí bezpečnou.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Ak používate kryptomeny, môžete sa na toto riešenie spoľahnúť.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Je dokonca bezpečnejšia než bežná decentralizovaná peňaženka.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Naša peňaženka beží na DFS a sieti Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Vaša IP adresa, poloha a ďalšie osobné údaje tak nie sú spojené s vašimi transakciami.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Tu môžete uchovávať, prijímať a odosielať tokeny KELT a ďalšie kryptomeny.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Ahoj! Ak chcete zarábať, môžete prevádzkovať uzol a podporovať sieť Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Časť sieťového prenosu bude prechádzať vaším zariadením.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Za to dostanete odmeny v tokenoch KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Je to podobné ťažbe bitcoinu, ale bez zložitých výpočtov a špeciálneho hardvéru.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Jednoducho zdieľate svoje prostriedky a pomáhate sieti bežať rýchlejšie a rásť.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Ak chcete vedieť viac o tom, ako uzly fungujú a koľko môžete zarobiť, všetky podrobnosti nájdete na našom blogu.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Pripravuje sa Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Sťahuje sa Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Prijímajú sa údaje zo siete...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Čaká sa na pripojenie...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sekcií</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Kontroluje sa integrita Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generujú sa kontroly pre Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Sťahujú sa aktéri...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Dokončuje sa...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>aktérov</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Kliknutím na &lt;b&gt;OK&lt;/b&gt; otvoríte web.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vyžaduje sa aktualizácia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Stiahnite si najnovšiu verziu z </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nezhoda verzií&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Verzia vášho uzla je novšia, než druhý uzol podporuje. Počkajte na aktualizáciu uzla alebo použite staršiu verziu klienta z </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nekompatibilná sieť&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Stiahnite si aktualizovaného klienta z </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Adresa peňaženky je prázdna.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Chyba v názve meny.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Suma je prázdna.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Adresa peňaženky je neplatná.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Používateľ %1 sa nenašiel.
Skontrolujte používateľské meno a skúste to znova.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Žiadna peňaženka</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Údaje na import sú prázdne</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Prihlasovacie meno a heslo sú prázdne.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Zadané používateľské meno alebo heslo nie je správne. Skúste to znova.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Údaje JSON sú prázdne</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Import zlyhal: prístup k súboru</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Import zlyhal: obsah súboru</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Import zlyhal: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profil úspešne importovaný!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Export zlyhal: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Export zlyhal: cesta k súboru</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Export zlyhal: prístup k súboru</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Export zlyhal: zápis súboru</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profil uložený do súboru!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Nie sú vybrané žiadne filtre</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Sťahuje sa… %1 z %2 zoznamov na disku</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pripravené</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Nenašli sa žiadne záznamy</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Nedostatok voľného miesta</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Vyberte priečinok</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Otvoriť súbory</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Tento priečinok je prázdny</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Názov súboru</translation>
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
        <translation>Prihlasovacie meno</translation>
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
        <translation>Zrušiť</translation>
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
        <translation>Ťuknite sem</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Kliknite sem</translation>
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
        <translation>20. mája, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Peňaženky</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Hlásenie obsahuje najviac %1 obrázkov</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Hlásenie chyby odoslané! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Chyba: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Chyba: upravený obrázok sa nepodarilo uložiť</translation>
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
        <translation>Zadajte svoj API token pre Tracker, aby ste mohli odosielať hlásenia chýb.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Systém hlásenia chýb nie je nastavený</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Token získate na</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Hlásenie chyby</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Popis (voliteľné)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Systém hlásenia chýb nie je nastavený</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Hlásenie obsahuje najviac %1 obrázkov</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Obrázok je väčší než %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Neočakávaná odpoveď servera: chýba ID úlohy</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Nedávne transakcie</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Žiadne transakcie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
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
        <translation>Dátum a čas</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Bežná</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Odmena za ťažbu</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emisia</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Podrobnosti prevodu</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Suma skopírovaná</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Odosielateľ skopírovaný</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Komu</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Príjemca skopírovaný</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash skopírovaný</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sekcia</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Sekcia skopírovaná</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Dátum skopírovaný</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Odmena za ťažbu</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emisia</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Schválené</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Spracúva sa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Zlyhalo</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Späť na Moje peňaženky</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transakcia prebehla!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Transakcia zlyhala!</translation>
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
        <translation>Sťahovanie zlyhalo</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Vyžaduje sa aktualizácia</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;na verziu &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>alebo stiahnite z</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Aktualizovať aplikáciu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Používateľské meno musí mať viac než 5 znakov</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Používateľské meno musí mať menej než 30 znakov</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Používateľské meno nesmie začínať číslicou</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Používateľské meno smie obsahovať len písmená, číslice, podčiarkovník a bodku</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Používateľské meno nesmie začínať ani končiť podčiarkovníkom alebo bodkou</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Používateľské meno nesmie obsahovať po sebe idúce podčiarkovníky alebo bodky</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Používateľské meno musí obsahovať aspoň 2 písmená</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Používateľské meno nesmie vyzerať ako názov domény</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Používateľské meno obsahuje zakázané slová</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Používateľské meno nesmie obsahovať oficiálne názvy ani značky</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Toto používateľské meno už existuje</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abcházsko</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Alandy</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albánsko</translation>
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
        <translation>Argentína</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménsko</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Rakúsko</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbajdžan</translation>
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
        <translation>Bielorusko</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgicko</translation>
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
        <translation>Bhután</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolívia</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Svätý Eustach a Saba</translation>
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
        <translation>Brazília</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Britská Kolumbia</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britské indickooceánske územie</translation>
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
        <translation>Kanárske ostrovy</translation>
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
        <translation>Kajmanie ostrovy</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Stredoafrická republika</translation>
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
        <translation>Čile</translation>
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
        <translation>Kolumbia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komory</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookove ostrovy</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Korzika</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kostarika</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Chorvátsko</translation>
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
        <translation>Cyprus</translation>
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
        <translation>Konžská demokratická republika</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Konžská demokratická republika</translation>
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
        <translation>Dominikánska republika</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Východný Timor</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Východný Timor</translation>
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
        <translation>Salvádor</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Anglicko</translation>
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
        <translation>Estónsko</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiópia</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Európska únia</translation>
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
        <translation>Fínsko</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francúzsko</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Francúzska Polynézia</translation>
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
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzínsko</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Nemecko</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltár</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grécko</translation>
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
        <translation>India</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonézia</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Irán</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Írsko</translation>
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
        <translation>Taliansko</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Pobrežie Slonoviny</translation>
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
        <translation>Kazachstan</translation>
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
        <translation>Kirgizsko</translation>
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
        <translation>Libéria</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Líbya</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lichtenštajnsko</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembursko</translation>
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
        <translation>Malajzia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivy</translation>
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
        <translation>Marshallove ostrovy</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Marshallov ostrov</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritánia</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurícius</translation>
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
        <translation>Mikronézia</translation>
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
        <translation>Čierna Hora</translation>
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
        <translation>Mjanmarsko</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namíbia</translation>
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
        <translation>Holandsko</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandsko</translation>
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
        <translation>Nigéria</translation>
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
        <translation>Severná Kórea</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Severný Cyprus</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Severné Mariány</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Severné Mariány</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Nórsko</translation>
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
        <translation>Osetsko</translation>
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
        <translation>Palestínske územia</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestína</translation>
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
        <translation>Paraguaj</translation>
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
        <translation>Pitcairnove ostrovy</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poľsko</translation>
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
        <translation>Severné Macedónsko</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Macedónska republika</translation>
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
        <translation>Západná Sahara</translation>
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
        <translation>San Maríno</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Svätý Tomáš a Princov ostrov</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Svätý Tomáš a Princov ostrov</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardínia</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudská Arábia</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Škótsko</translation>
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
        <translation>Svätý Eustach</translation>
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
        <translation>Šalamúnove ostrovy</translation>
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
        <translation>Južná Afrika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Južná Kórea</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Južný Sudán</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Španielsko</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Srí Lanka</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Svätý Bartolomej</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>Svätý Bartolomej</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Svätá Lucia</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Svätá Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Svätý Vincent a Grenadíny</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Svätý Vincent a Grenadíny</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudán</translation>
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
        <translation>Švajčiarsko</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Sýria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzánia</translation>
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
        <translation>Podnestersko</translation>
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
        <translation>Turkménsko</translation>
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
        <translation>Spojené kráľovstvo</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Organizácia Spojených národov</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Spojené štáty</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguaj</translation>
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
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktída</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Vianočný ostrov</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francúzska Guyana</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francúzske južné a antarktické územia</translation>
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
        <translation>Nová Kaledónia</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Svätý Martin</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre a Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis a Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Svätá Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Južná Georgia a Južné Sandwichove ostrovy</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Svätý Krištof a Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard a Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Menšie odľahlé ostrovy USA</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Pripojenie je v záverečnej fáze. Teraz ho už nemožno zastaviť.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Zatiaľ sa neponúka žiadne miesto. Skúste to o chvíľu.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>uzly</translation>
    </message>
    <message>
        <source>node</source>
        <translation>uzol</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Spoznajte vylepšené zabezpečenie Mirelk za 40 sekúnd!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Aplikácie tu vypnuté idú mimo VPN — váš poskytovateľ vidí ich prenos. Platí po opätovnom pripojení</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Hľadať aplikácie</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Všetko cez VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Všetko priamo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Cez VPN</translation>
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
        <translation>Zadajte adresu webu, napr. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Tieto weby idú mimo VPN, takže ich váš poskytovateľ vidí. Vrátane subdomén. Niektoré prehliadače môžu web aj tak poslať cez VPN. Platí po opätovnom pripojení</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>nepoužité</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Nenastavené</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n zapnutý</numerusform>
            <numerusform>%n zapnuté</numerusform>
            <numerusform>%n zapnutých</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Nastavenia VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Ďalšie servery skryjú vašu skutočnú IP pred výstupným uzlom. Pomalšie, ale súkromnejšie</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Ktorý server vyhľadáva adresy webov</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtre obsahu</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Reklamy, malvér, hazard, weby pre dospelých</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikácie cez VPN</translation>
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
        <translation>Optimalizuje sa úložisko...&lt;br&gt;Počkajte, prosím...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Zabezpečený režim je aktívny.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Transakcia </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> schválená.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> nebola schválená.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transakcia odoslaná na schválenie.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, máme pre vás sprievodcu peňaženkou.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Viac o ťažbe.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Žiadny pripojený uzol: zostatky čakajú na sieť.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Reťazec sa synchronizuje: zostatky budú nasledovať.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Zastaviť ťažbu</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Začať ťažbu</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Vložiť</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Kopírovať adresu</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESA SKOPÍROVANÁ DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Premenovať peňaženku</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Kopírovať adresu</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESA SKOPÍROVANÁ DO SCHRÁNKY</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Premenovať peňaženku</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Peňaženky</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Názov peňaženky sa neuložil: sieť zatiaľ nie je dostupná.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Dostali ste %1 KELT ako odmeny za ťažbu</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Dostali ste %1 vyrazených KELT</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Dostali ste %1 KELT od používateľa %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Odoslali ste %1 KELT používateľovi %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Dostali ste %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>OBJAVTE
SKUTOČNÉ SÚKROMIE</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Bežné VPN vyžadujú dôveru. My ju robíme zbytočnou — žiadne záznamy, žiadne centrálne servery, každý používateľ je uzol.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Decentralizovane a skutočne anonymne</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Žiadne záznamy, žiadne centrálne servery</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Prehliadajte voľne, bez miestnych obmedzení</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Akýkoľvek web odkiaľkoľvek</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Súkromie všetko v jednom</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, bezpečné úložisko a súkromné správy</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Začať</translation>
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
        <translation>Späť na Moje peňaženky</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Pokúšate sa poslať prostriedky do tej istej peňaženky</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Potvrdiť platbu</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Vybrať na</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Toto nie je adresa peňaženky</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>K dispozícii</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Prijatá suma</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Sieťový poplatok</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Peňaženka sa synchronizuje — odosielanie bude možné, keď bude zostatok aktuálny</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Vyberte peňaženku, z ktorej posielate</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Zadajte sumu, ktorú peňaženka obsahuje</translation>
    </message>
</context>
</TS>
