<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>O aplikaciji</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Poganja Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licence tretjih oseb</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Javno ime odstranjeno</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Javno ime shranjeno</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Spremeni javno ime</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>To ime je javno: drugi vas najdejo po njem, v celotnem omrežju pa je edinstveno. Pozneje ga lahko spremenite.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 do 30 znakov · latinske črke, števke, pika in podčrtaj · vsaj dve črki · ne sme se začeti s števko, piko ali podčrtajem</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Naloži datoteko</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Naloži datoteko</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Kopirano v odložišče</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>Oglaševalski ID je prazen (razhroščevalna različica, še ni pridobljen ali ga je omejil uporabnik)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>ID AppsFlyer je prazen (razhroščevalna različica ali SDK ni zagnan)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Atribucije še ni (razhroščevalna različica ali pa je SDK še ni sporočil)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Vsi podatki kopirani v odložišče</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Ni podatkov AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Atribucija</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Oglaševalski ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>ID AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Vir namestitve</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Konverzije AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Nazaj v mojo denarnico</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Ocenjeno stanje</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Trenutno stanje</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Rudarjenje je aktivno</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Ustavi rudarjenje</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Začni rudariti</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Zahtevano ob samodejni prijavi in pred izvozom profila</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Ščiti sejo, ki je že shranjena v tej napravi: aplikacija zahteva prstni odtis ali obraz, preden vas samodejno prijavi in preden izda kopijo profila.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Ne nadomešča gesla in sama ničesar ne šifrira — ročna prijava deluje kot prej.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Izberi</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>porabljeno od</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Uporabniško ime</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Hitra povezava</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Blokiranje oglasov je vklopljeno</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Povezava ni mogoča: storitev Tarvel VPN ne teče.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN je prekinjen. Storitev VPN se je nepričakovano ustavila.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Lokalnega filtra ni bilo mogoče zagnati</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>Povezava VPN je bila izgubljena: njena veriga ne doseže več interneta.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>Povezava VPN je bila izgubljena: storitev VPN se je ustavila.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>Povezava VPN je bila izgubljena: prek njene verige ni interneta.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>Povezava VPN se je končala: predolgo ni bilo prometa.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Povezave VPN ni bilo mogoče obnoviti: prek njene verige ni interneta.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Vaš promet ostane blokiran, dokler se znova ne povežete ali prekinete povezave.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Vaš promet ni zaščiten, dokler se znova ne povežete.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>POVEZOVANJE</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN POVEZAN</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NI POVEZAN</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Blokiraj oglase</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Skrije večino oglasov v aplikacijah in na spletnih straneh</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite ustavi velika oglaševalska omrežja, tudi Googlovo. Pro doda še dolgi rep ter sledilnike in skrito analitiko</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Blokiraj zlonamerno programje in lažno predstavljanje</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Ščiti vas pred goljufivimi in okuženimi stranmi, ki kradejo gesla in denar</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite pokriva dolgo znane grožnje. Pro se posodablja vsak dan in ujame nove goljufive strani, preden se razširijo</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Blokiraj igre na srečo</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Blokira strani igralnic in stav</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Blokiraj strani za odrasle</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Skrije spletne strani za odrasle. Uporabno na družinskih napravah</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite pokriva znane strani. Pro ujame tudi zrcalne strani in dolgi rep, ki ga Lite zgreši</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Blokira neželeno vsebino v vseh aplikacijah, dokler je VPN povezan. Seznami Lite delujejo takoj in neopazno; seznami Pro blokirajo veliko več in povezovanje malo podaljšajo</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Ni nastavljeno</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Spremembe veljajo po ponovni povezavi</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Seznami Pro vsebujejo na stotisoče domen — povezovanje traja malo dlje, aplikacija pa porabi več virov</translation>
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
        <translation>Če stran ne deluje več, preklopite njen filter nazaj na Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Naključna povezava</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>kateri koli razpoložljivi</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>vozlišč</translation>
    </message>
    <message>
        <source>node</source>
        <translation>vozlišče</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Neimenovana mapa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>To ime ali simbol žetona je rezervirano</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>To ime ali simbol žetona ni dovoljeno</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Nastavi ime žetona</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Nastavi simbol žetona</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Nastavi število žetonov</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Upravljalni naslov</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Ustvari barvo</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Ustvari žeton</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Denarnice ni bilo mogoče ustvariti.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Ustvari novo denarnico</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Ime denarnice</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>neobvezno</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Valuta denarnice</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Ustvari</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Trenutno uporabniško ime ali geslo je napačno</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Uporabniško ime in geslo spremenjena</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Uporabniško ime in geslo</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Nikjer se ne hranita: sta ključ, s katerim je profil šifriran. Sprememba ga v tej napravi znova šifrira.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Trenutno uporabniško ime</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Trenutno geslo</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Novo uporabniško ime</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Novo geslo</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Ponovite novo geslo</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Gesli se ne ujemata</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Vaš izvoženi HEX se bo spremenil</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Po spremembi ga znova izvozite. Seed fraza ostane enaka.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Spremeni</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Ali res želite izbrisati to mapo?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Odklopi profil</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>S tem se profil odstrani le s te naprave. Sam profil se ne izbriše: živi v omrežju in z seed frazo, datoteko ali HEX se lahko znova prijavite v kateri koli napravi.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Zapisi, že objavljeni v omrežju, ostanejo tam — porazdeljena knjiga nima lastnika, ki bi jih lahko umaknil.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Shranite seed frazo, datoteko ali HEX: s to kopijo se znova prijavite. Brez nje v ta profil ni poti nazaj.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Odklopi v tej napravi</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Nazaj na Moje denarnice</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>NASLOV JE KOPIRAN V ODLOŽIŠČE</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Slike ni bilo mogoče pripraviti</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Prikaži čez cel zaslon</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Zahtevani znesek (neobvezno)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Naslov za polog</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Deli naslov</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Slika naslova je pripravljena.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Kopiraj sliko</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Shrani sliko</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>SLIKA JE KOPIRANA V ODLOŽIŠČE</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Slika PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Slike ni bilo mogoče shraniti</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Razvijalski meni</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Stikala in zasloni za testiranje. Spreminjajo delovanje aplikacije — pustite jih pri miru, če ne veste, kaj počnejo.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Vklopi Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Pošiljaj poročila o zrušitvah in napakah v sledilnik težav</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Povezave</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Vozlišča, s katerimi to vozlišče trenutno komunicira</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dnevniki</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Berite dnevnik trenutnega zagona v aplikaciji</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Izvozi dnevnike</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Izberite zagon in delite njegovo dnevniško datoteko</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribucija</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Od kod naj bi prišla ta namestitev</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtri vsebine</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Kateri seznami blokiranja so dosegli tunel in kdaj</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Odstrani profile in vse uporabniške podatke</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Izbriše vse profile v tej napravi in zapre aplikacijo</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Razvijalski meni</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Vklopi Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dnevniki</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Izvozi dnevnike</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Čakanje na omrežno povezavo</translation>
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
        <translation>datoteka</translation>
    </message>
    <message>
        <source>files</source>
        <translation>datoteke</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Datoteke ni bilo mogoče izbrisati</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Še ni nobenega soležnika. Stran Lokacije pove, kako se pridružiti omrežju.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Datoteke ni mogoče najti</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Neveljavna pot izvoza</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Premalo prostora za izvoz datoteke</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Datoteke ni bilo mogoče izvoziti</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Datoteka na navedeni poti že obstaja</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Datoteka izvožena</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Neveljaven lastnik</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Mape ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Nadrejene mape ni mogoče najti</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Nadrejeni element ni mapa</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Neveljavno ime mape</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Mape ni bilo mogoče izbrisati</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Vnesite naslov DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Ta strežnik DNS se ne odziva</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Lastni DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Naslov DNS, npr.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Preverjanje …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Strežnik DNS pretvarja imena strani v naslove. Poizvedbe ostanejo v tunelu; strežniki s filtri blokirajo tudi zlonamerno programje ali vsebino za odrasle v vseh aplikacijah</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Vaš lastni strežnik</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Privzeto — brez nastavljanja</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Spustite datoteko sem, da jo naložite</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Ni rezultatov</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Mapa je prazna</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Shramba je prazna</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>dodajte prvo datoteko</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Vaš IP</translation>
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
        <translation>Obnovitvena fraza kopirana</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX kopiran</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profil izvožen.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Izberite mapo za datoteko profila</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Shrani sem</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Izvozi kot datoteko</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Izvozi kot HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Izvozi kot frazo</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Šifrirana datoteka. Kdor jo ima skupaj z vašimi poverilnicami, se lahko prijavi kot vi.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Ena vrstica, šifrirana z vašim trenutnim uporabniškim imenom in geslom. Če spremenite katero koli od njiju, vrstica ne deluje več.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 besed po vrsti. Same obnovijo profil, ne glede na geslo.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ime datoteke</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Vezano na vaše trenutno uporabniško ime in geslo.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Spremeni ju</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Razumem, da bodo podatki moje denarnice varno šifrirani z mojim uporabniškim imenom in geslom.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Razumem, da bom ob izgubi obnovitvene datoteke za vedno izgubil dostop do denarnice in sredstev.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Razumem, da bom ob izgubi obnovitvene %1 za vedno izgubil dostop do denarnice in sredstev.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Razumem, da obnovitvene %1 ne smem nikoli nikomur zaupati</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Izvozi profil</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Kopiraj obnovitveno %1</translation>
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
        <translation>Datoteke ni mogoče najti</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Izvozi profil</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>S kopijo profila se lahko kdor koli, ki jo ima, prijavi kot vi. Hranite jo tam, kjer imate dostop le vi.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Kot datoteko</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Šifrirana datoteka .profile, ki jo hranite na varnem</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Kot frazo</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 besed za zapis. Ostane veljavna tudi po spremembi gesla</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Kot HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Ena vrstica, vezana na trenutno uporabniško ime in geslo</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Potrdite izvoz</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Za varno uporabo denarnice in lažjo obnovo izvozite profil in ga shranite na zanesljivo mesto:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ime datoteke</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Izvozi profil ...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Preskoči&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Izvozi profil</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Shranite kopijo, iz katere lahko obnovite ta profil</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Javno ime</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Javno ime, po katerem vas najdejo drugi</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Uporabniško ime in geslo</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Spremenite par, s katerim je profil šifriran</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Odjava v tej napravi, profil ostane</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Odklopi profil</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Odstrani njegove ključe le s te naprave</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Datoteka je šifrirana</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Datoteka je dešifrirana</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Pogodba o nerazkrivanju 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20. maj, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Premalo prostora za nalaganje datoteke</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Ime že obstaja</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>še nič preneseno</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>posodobljeno %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>še ni preneseno</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>preneseno %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>preverjeno %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtri vsebine</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Seznami na disku</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Nastavljeni seznami</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Noben filter ni vklopljen</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Vsili posodobitev</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Mapa ustvarjena: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Mapa izbrisana</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Izvozi kot frazo</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Izvozi kot HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Izvozi kot datoteko</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Promet blokiran: povezava VPN je bila izgubljena</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini povezavo</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Skrij nagrade za rudarjenje</translation>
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
        <translation>Datoteka profila</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed fraza</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Fraze ni mogoče preveriti</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Napačen HEX, uporabniško ime ali geslo</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Napačna fraza</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Nazaj na prijavo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Obnovite profil</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Nastavite poverilnice</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Izberite, kako ste shranili profil</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>To so nove poverilnice za to napravo</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Vnesite uporabniško ime in geslo te datoteke</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Prilepite HEX, ki ste ga izvozili iz tega profila</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Izberite izvoženo datoteko .profile</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Vnesite vseh 24 besed po vrsti</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 besed, ki ste jih zapisali</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Izvoženo besedilo, zaklenjeno z uporabniškim imenom in geslom</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Datoteka .profile, izvožena iz aplikacije</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 od 24 besed</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Vnesite HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Izberite datoteko profila za uvoz</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Spremeni</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Izberi datoteko ...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potrdite geslo</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Gesli se ne ujemata</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Obnovi profil</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Branje ključa ni uspelo: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Zapis ključa ni uspel: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Brisanje ključa ni uspelo: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licence tretjih oseb</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Premalo prostora.
Vklopiti je mogoče le lahki način</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Spremembe bodo začele veljati po ponovnem zagonu</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Lahka veriga</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Razpoložljiv prostor</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Nalaganje shrambe...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Lokalni zaviralec oglasov</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Blokiranje oglasov Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Lokalno filtriranje ni nastavljeno: ni seznamov filtrov za nalaganje.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>lokalno, vaša lokacija</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>ni nastavljeno</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Izberite regijo za povezavo</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>lokalno, vaša lokacija</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Izberite regijo za povezavo</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Izberite državo in povezali vas bomo z njenimi strežniki</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Nobeno vozlišče VPN še ne ponuja države.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Izberite regijo za povezavo</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Nobeno vozlišče VPN še ne ponuja države.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Izvozi dnevnike</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Tapnite datoteko, da jo delite</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Ni dnevnikov</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>najnovejši</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>To iskanje traja predolgo</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Starejše vrstice so bile odstranjene iz tega pogleda; dnevniška datoteka jih hrani.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Iskanje po dnevnikih ...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Dnevnik: besedilo kopirano.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Dnevnik: funkcija kopirana.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>javno</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokalno</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Napačen e-poštni naslov ali geslo</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Vneseni e-poštni naslov ali geslo ni pravilen. Preverite poverilnice in poskusite znova.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Profilov ni mogoče najti</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Ni ujemajočih se profilov.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Potrdite prijavo</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Dovolim samodejno prijavo naslednjič?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Pretvarjanje datotek poteka …</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Če vklopite to možnost, si bo aplikacija zapomnila vaše poverilnice in vas ob naslednjem odprtju samodejno prijavila.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>To uporabljajte le na zasebni, zaupanja vredni napravi.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Napaka pri prijavi</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Biometrija</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Uporabi %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Uporabi biometrijo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Samodejno</translation>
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
        <translation>Po meri</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Poročila o napakah so zaustavljena, dokler so na zaslonu obnovitvene besede ali ključ</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Ali res želite končati?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Dostop do potrebnih dovoljenj ni bil odobren.&lt;br&gt;
            Aplikacija ne more nadaljevati in se bo zaprla.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Ohrani VPN v teku</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android lahko VPN v ozadju ustavi, da prihrani baterijo. Dovolite, da Mirelk teče brez omejitev, da povezava ostane aktivna</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Dovoli</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne sprašuj več</translation>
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
        <translation>Lokacije</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Shramba</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Denarnica</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Opozorila</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk že teče.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Hkrati lahko teče le en primerek aplikacije.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>Rudarjenje</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Premalo prostora.
Vklopiti je mogoče le lahki način</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Prenesena bo celotna veriga. Ste pripravljeni začeti rudariti?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Preneseni podatki verige bodo izbrisani. Ali res želite prenehati rudariti?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Prenos celotne verige se je začel</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Rudarjenje ustavljeno</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Ustvarjanje kontrol za Veltrine ...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Omrežje aktivno</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Povezovanje z omrežjem ...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Omrežje </translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktivno</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>neaktivno</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Moje denarnice</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Neto vrednost</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Dodaj denarnico</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Brez imena</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Še ni nobenega soležnika. Če se želite pridružiti omrežju, zaženite Mirelk z naslovom vozlišča:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Usklajevanje z omrežjem …</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Položeno</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Dvigni</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Nagrada za rudarjenje</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Nimate obvestil</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>NASLOV JE KOPIRAN V ODLOŽIŠČE</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Denarnica za pologe</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Promptna denarnica</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Povezava VPN ni uspela</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Prikriti način je </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>vklopljen</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>izklopljen</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Tapnite za varno&lt;br&gt;povezavo z VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Zaščitite podatke z enim klikom</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Stanje povezave</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Preverite, ali ste povezani varno&lt;br&gt;ali ne. Spremljajte zaščito VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Izbira lokacije&lt;br&gt;in podatki o povezavi</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Za nadaljevanje izberite lokacijo s seznama razpoložljivih možnosti</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Dostop do denarnice</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Spremljajte stanje in zaslužek.&lt;br&gt;Vse izrudarjeno na enem mestu</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Obvestila in nastavitve</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Tukaj upravljate opozorila in nastavitve.&lt;br&gt;Nastavite enkrat, uživajte vedno.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Tukaj je prikazan preostali&lt;br&gt;prostor v shrambi</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Iskanje datotek po imenu</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Pridržite za možnosti</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Vaše ocenjeno stanje</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Vrednost kriptosredstev&lt;br&gt;se nenehno spreminja</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Tukaj se prikažejo&lt;br&gt;vaše nedavne transakcije</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Tapnite za novo denarnico&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Stanja KELT, menjava aktivne&lt;br&gt;denarnice</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Korak </translation>
    </message>
    <message>
        <source> of </source>
        <translation> od </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Končano</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Ni podatkov o povezavah</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Povezave:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>prvo:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Samodejna posodobitev</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Posodobi povezave</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Ni razpoložljivih povezav</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Dovoljene so le latinske črke</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Galerija</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Nadaljuj kot</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Te poverilnice si deli več profilov. Izberite, s katerim se prijavite.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Tapnite kjer koli za zapiranje</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Pritisnite Esc za zapiranje</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Položite KELT v denarnico Ostrel</translation>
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
        <translation>Počakajte — VPN deluje le, dokler je aplikacija odprta. Končati in izgubiti tudi zasebnost?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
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
        <translation>Z ustvaritvijo računa
potrjujete, da</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>ste izključno vi odgovorni&lt;br&gt;za varnost svojih poverilnic.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>podjetje ne more obnoviti dostopa do&lt;br&gt;vašega računa, če te poverilnice izgubite.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>bodo vsa dejanja, izvedena z vašim računom,&lt;br&gt;pripisana vam.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Obnovitvena fraza kopirana</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX kopiran</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Vaša obnovitvena fraza</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>To je vaša edinstvena obnovitvena fraza iz 24 besed. Je edini način za obnovitev dostopa do profila. Zapišite jo in shranite na varno mesto — najbolje brez povezave in stran od oči.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Obnovitvena fraza</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Fraza HEX (šifrirana z uporabniškim imenom in geslom)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Razumem, da bom ob izgubi obnovitvene fraze za vedno izgubil dostop do profila in sredstev</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Razumem, da obnovitvene fraze ne smem nikoli nikomur zaupati</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Ali res želite izbrisati to datoteko?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Vnesite ime denarnice</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Ime denarnice mora biti krajše</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Preimenuj denarnico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Nazaj na Moje denarnice</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Čakanje na dostop do kamere …</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>V tej napravi ni kamere.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Dostop do kamere je zavrnjen. Dovolite ga v sistemskih nastavitvah, da lahko optično preberete kodo.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Usmerite kamero v plačilno kodo QR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Končano</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Izberite podatkovno mapo Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Vnesite celotno pot do mape, na primer %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Izberite mapo za podatke Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Uporabi to mapo</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Izberite mapo za podatke Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Izberi</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Prejeto</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Poslano</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Na voljo je manj kot 2 GB prostora.&lt;br&gt;Za polne nagrade je potrebnega več prostora.&lt;br&gt;Sicer bo aplikacija preklopila v način lahke verige.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Tega sporočila ne prikazuj več</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Prevod ni na voljo</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Jezik spremenjen</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Potrdite izvoz</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Potrdite izklop biometrije</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Biometrično preverjanje ni uspelo. Nastavitev ni spremenjena</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>S tem odstranite ključe le s te naprave. Sam profil ostane. Za potrditev vnesite uporabniško ime in geslo.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Uporabniško ime ali geslo je napačno</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Profila ni bilo mogoče izbrisati</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Ali se res želite odjaviti?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>S tem odstranite vse profile v tej napravi in vse uporabniške podatke, nato se aplikacija zapre. Neizvoženih profilov ni mogoče obnoviti.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Odstrani vse</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikacije prek VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Strani mimo VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Izvoz, uporabniško ime, poverilnice</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filtri vsebine</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Odklepajte aplikacijo brez vnosa gesla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Jezik vmesnika</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Prikaži vodnik</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Ponovno se sprehodite po aplikaciji</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaciji</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Različica, licence, povezave</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Razvijalski meni</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Orodja za testiranje</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Podatkovna mapa</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Kje je shranjen profil</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Podatkovna mapa spremenjena. Znova zaženite Mirelk, da začne veljati. Obstoječi podatki se ne premaknejo.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Premaknjeno v Račun</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Možnosti prijave</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Dobrodošli nazaj</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Ustvarite profil</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Kako naj ta naprava ravna z vašo sejo</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Vstopite v Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Za začetek vnesite svoje podatke</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potrdite geslo</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Gesli se ne ujemata</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Prvo vozlišče</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP strežnika: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Neveljaven naslov IP</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Razumem in sprejemam odgovornost za varnost računa</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Dovolim samodejno prijavo naslednjič?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Uporabljajte le na zaupanja vredni napravi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registracija</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Nazaj na prijavo?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Že imate račun?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nimate računa?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Ustvari račun</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Potrebujete drug profil?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvozi</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ODKRIJTE
PRAVO ZASEBNOST</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Običajni VPN-ji zahtevajo zaupanje. Mi ga naredimo nepotrebnega — brez dnevnikov, brez osrednjih strežnikov, vsak uporabnik je vozlišče.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Decentralizirano in resnično anonimno</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Brez dnevnikov, brez osrednjih strežnikov</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Brskajte svobodno, brez lokalnih omejitev</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Vsaka stran od koder koli</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Zasebnost vse v enem</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, varna shramba in zasebna sporočila</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Nova denarnica ustvarjena</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Mape </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Nedavne datoteke</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Hej, spoznajte prednosti varne shrambe!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Živjo! Tukaj lahko varno hranite svoje osebne datoteke.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>To je decentralizirana shramba — varnejša od oblaka ali navadnega trdega diska.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Ko naložite datoteko, se razdeli na dele.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Vsak del se šifrira in pošlje na različna vozlišča v omrežju.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Ko datoteko potrebujete, se sestavi iz teh šifriranih delčkov.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Nihče razen vas nima dostopa do nje. Datoteka nikoli ni shranjena na enem mestu niti v celoti v vaši napravi.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Nihče razen vas ne ve, kaj hranite.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Niti mi ne vidimo vsebine. Vse se šifrira neposredno v vaši napravi.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Datoteke lahko nalagate in ustvarjate mape brez skrbi za varnost podatkov.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Priročno za dokumente, medijske datoteke in vse občutljive podatke.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Preprosto tapnite »Dodaj datoteko« ali »Ustvari mapo« in naložite, kar potrebujete.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Živjo! Odkrijte, zakaj je Mirelk boljši od običajnega VPN-ja.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Pri običajnem VPN-ju vaš promet vidi podjetje, ki je lastnik storitve.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Lahko sledi vašim podatkom ali jih hrani.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk nima osrednjih strežnikov.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Omrežje sestavljajo naprave drugih uporabnikov.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Vaš promet je šifriran, razdeljen na dele in usmerjen prek različnih naprav.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Tako nihče ne vidi, kam greste, in te dejavnosti ne more povezati z vami.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Poleg tega je z Mirelkom tehnično nemogoče prek vaše povezave usmeriti nezakonit promet.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Pri običajnih VPN-jih, zlasti brezplačnih, se lahko vaša povezava brez vaše vednosti uporablja za tuje namene.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Uživajte, ne pozabite vklopiti tehničnih obvestil in ostanimo v stiku.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Živjo! To je vaša decentralizirana kriptodenarnica, ki ni povezana z nobenimi osebnimi podatki.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Prav zato je varna.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Če uporabljate kriptovalute, se lahko na to rešitev zanesete.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Je celo varnejša od običajne decentralizirane denarnice.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Naša denarnica deluje na DFS in omrežju Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Tako vaš naslov IP, lokacija in drugi osebni podatki niso povezani z vašimi transakcijami.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Tukaj lahko hranite, prejemate in pošiljate žetone KELT in druge kriptovalute.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Živjo! Če želite služiti, lahko poganjate vozlišče in podprete omrežje Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Del omrežnega prometa bo potekal prek vaše naprave.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Za to boste prejemali nagrade v žetonih KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Podobno je rudarjenju bitcoina, a brez zapletenih izračunov in posebne strojne opreme.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Preprosto delite svoje vire in pomagate omrežju, da deluje hitreje in raste.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Če želite izvedeti več o delovanju vozlišč in o tem, koliko lahko zaslužite, so vse podrobnosti na našem blogu.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Pripravljanje Veltrine ...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Prenašanje Veltrine ...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Prejemanje podatkov iz omrežja ...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Čakanje na povezavo ...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>razdelkov</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Preverjanje celovitosti Veltrine ...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Ustvarjanje kontrol za Veltrine ...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Prenašanje akterjev ...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Zaključevanje ...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>akterjev</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Kliknite &lt;b&gt;V redu&lt;/b&gt;, da odprete spletno stran.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Potrebna je posodobitev&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Prenesite najnovejšo različico s </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Neujemanje različic&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Različica vašega vozlišča je novejša, kot jo podpira drugo vozlišče. Počakajte na posodobitev vozlišča ali uporabite starejšo različico odjemalca s </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nezdružljivo omrežje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Prenesite posodobljeni odjemalec s </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Naslov denarnice je prazen.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Napaka v imenu valute.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Znesek je prazen.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Naslov denarnice ni veljaven.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Uporabnika %1 ni mogoče najti.
Preverite uporabniško ime in poskusite znova.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Ni denarnice</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Podatki za uvoz so prazni</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Uporabniško ime in geslo sta prazna.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Vneseno uporabniško ime ali geslo ni pravilno. Poskusite znova.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Podatki JSON so prazni</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Napaka pri uvozu</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Uvoz ni uspel: dostop do datoteke</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Uvoz ni uspel: vsebina datoteke</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Uvoz ni uspel: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profil uspešno uvožen!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Izvoz ni uspel: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Izvoz ni uspel: pot do datoteke</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Izvoz ni uspel: dostop do datoteke</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Izvoz ni uspel: zapis datoteke</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profil shranjen v datoteko!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Ni izbranih filtrov</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Prenašanje … %1 od %2 seznamov na disku</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pripravljeno</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Ni dnevnikov</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Premalo prostega prostora</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Izberi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Izberite mapo</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Odpri datoteke</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Ta mapa je prazna</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ime datoteke</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NOVO</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>Najv.</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Tapnite tukaj</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Kliknite tukaj</translation>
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
        <translation>20. maj, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Denarnice</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Poročilo vsebuje največ %1 slik</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Poročilo o napaki poslano! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Napaka: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Napaka: urejene slike ni bilo mogoče shraniti</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Vnesite svoj žeton API za Tracker, da boste lahko pošiljali poročila o napakah.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Sledilnik napak ni nastavljen</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Žeton dobite na</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Žeton</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Poročilo o napaki</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Opis (neobvezno)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Sledilnik napak ni nastavljen</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Poročilo vsebuje največ %1 slik</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Slika je večja od %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Nepričakovan odziv strežnika: ni ID-ja težave</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Nedavne transakcije</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Ni transakcij</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum in čas</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Običajna</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Nagrada za rudarjenje</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Izdaja</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Podrobnosti prenosa</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Znesek kopiran</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Pošiljatelj kopiran</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Prejemnik kopiran</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash kopiran</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Razdelek</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Razdelek kopiran</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Datum kopiran</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Nagrada za rudarjenje</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Izdaja</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Odobreno</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>V obdelavi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ni uspelo</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Nazaj na Moje denarnice</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transakcija uspešna!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Transakcija ni uspela!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Prenos ni uspel</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Potrebna je posodobitev</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;na različico &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>ali prenesite s</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Posodobi aplikacijo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Javno ime mora imeti več kot 5 znakov</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Javno ime mora imeti manj kot 30 znakov</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Javno ime se ne sme začeti s števko</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Javno ime lahko vsebuje le črke, števke, podčrtaj in piko</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Javno ime se ne sme začeti ali končati s podčrtajem ali piko</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Javno ime ne sme vsebovati zaporednih podčrtajev ali pik</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Javno ime mora vsebovati vsaj 2 črki</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Javno ime ne sme biti podobno imenu domene</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Javno ime vsebuje prepovedane besede</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Javno ime ne sme vsebovati uradnih imen ali blagovnih znamk</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>To javno ime že obstaja</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abhazija</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Ålandski otoki</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanija</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžirija</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Ameriška Samoa</translation>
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
        <translation>Angvila</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigva in Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenija</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Avstralija</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Avstrija</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbajdžan</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Azori</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahami</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrajn</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Balearski otoki</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeš</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>Baskija</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belorusija</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgija</translation>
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
        <translation>Bermudi</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivija</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Sveti Evstahij in Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna in Hercegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Bocvana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazilija</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Britanska Kolumbija</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britansko ozemlje v Indijskem oceanu</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britanski Deviški otoki</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunej</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bolgarija</translation>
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
        <translation>Kanarski otoki</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Zelenortski otoki</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Zelenortski otoki</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmanski otoki</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Srednjeafriška republika</translation>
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
        <translation>Kitajska</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kokosovi otoki</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Kokosov otok</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbija</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komori</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookovi otoki</translation>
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
        <translation>Hrvaška</translation>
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
        <translation>Ciper</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Češka</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Češka republika</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Demokratična republika Kongo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Demokratična republika Kongo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Džibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanska republika</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Vzhodni Timor</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Vzhodni Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipt</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Anglija</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvatorialna Gvineja</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreja</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonija</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopija</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Evropska unija</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandski otoki</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Ferski otoki</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francija</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Francoska Polinezija</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Galapaški otoki</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambija</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzija</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Nemčija</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grčija</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grenlandija</translation>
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
        <translation>Gvatemala</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Guernsey</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Gvineja Bissau</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Gvineja Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gvineja</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Gvajana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Havaji</translation>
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
        <translation>Madžarska</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islandija</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indija</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonezija</translation>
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
        <translation>Irska</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Otok Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italija</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Slonokoščena obala</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamajka</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonska</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanija</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenija</translation>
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
        <translation>Kirgizistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvija</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberija</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libija</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lihtenštajn</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburg</translation>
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
        <translation>Malavi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malezija</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivi</translation>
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
        <translation>Marshallovi otoki</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Marshallov otok</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mavretanija</translation>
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
        <translation>Mehika</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronezija</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavija</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monako</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolija</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Črna gora</translation>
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
        <translation>Mjanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibija</translation>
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
        <translation>Nizozemska</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nizozemska</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nova Zelandija</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragva</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigerija</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolški otok</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Severna Koreja</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Severni Ciper</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Severni Marianski otoki</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Severni Marianski otoki</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveška</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Orkneyjski otoki</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Osetija</translation>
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
        <translation>Palestinska ozemlja</translation>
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
        <translation>Papua Nova Gvineja</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paragvaj</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipini</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Pitcairnovi otoki</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poljska</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalska</translation>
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
        <translation>Severna Makedonija</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Republika Makedonija</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republika Kongo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romunija</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusija</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Saba</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Zahodna Sahara</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Saharska arabska demokratična republika</translation>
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
        <translation>Sao Tome in Principe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Sao Tome in Principe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardinija</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudova Arabija</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Škotska</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Srbija</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Sejšeli</translation>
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
        <translation>Sveti Evstahij</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaška</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenija</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonovi otoki</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalija</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Somaliland</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Južna Afrika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Južna Koreja</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Južni Sudan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Španija</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Šrilanka</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Saint Barthélemy</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>Saint Barthélemy</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sveta Lucija</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Sveta Lucija</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Sveti Vincencij in Grenadine</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Sveti Vincencij in Grenadine</translation>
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
        <translation>Svazi</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Švedska</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Švica</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Sirija</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajvan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanija</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tajska</translation>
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
        <translation>Pridnestrje</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad in Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunizija</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turčija</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Otoki Turks in Caicos</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Otoki Turks in Caicos</translation>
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
        <translation>Združeni arabski emirati</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Združeno kraljestvo</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Združeni narodi</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Združene države Amerike</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Urugvaj</translation>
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
        <translation>Ameriški Deviški otoki</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Deviški otoki</translation>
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
        <translation>Zambija</translation>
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
        <translation>Božični otok</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francoska Gvajana</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francoska južna ozemlja</translation>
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
        <translation>Nova Kaledonija</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunion</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Saint Martin</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre in Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis in Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sveta Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Južna Georgia in Južni Sandwichevi otoki</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Sveti Krištof in Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard in Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Stranski zunanji otoki Združenih držav</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Povezava je v zadnji fazi. Zdaj je ni več mogoče ustaviti.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Nobena lokacija še ni na voljo. Poskusite znova čez trenutek.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>vozlišč</translation>
    </message>
    <message>
        <source>node</source>
        <translation>vozlišče</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Spoznajte izboljšano varnost Mirelka v 40 sekundah!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Tukaj izklopljene aplikacije gredo mimo VPN — vaš ponudnik vidi njihov promet. Velja po ponovni povezavi</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Iskanje aplikacij</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Vse prek VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Vse neposredno</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Prek VPN</translation>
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
        <translation>Vnesite naslov strani, npr. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Te strani gredo mimo VPN, zato jih vaš ponudnik vidi. Vključno s poddomenami. Nekateri brskalniki lahko stran vseeno pošljejo prek VPN. Velja po ponovni povezavi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>ni uveljavljeno</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Ni nastavljeno</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n vklopljen</numerusform>
            <numerusform>%n vklopljena</numerusform>
            <numerusform>%n vklopljeni</numerusform>
            <numerusform>%n vklopljenih</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Nastavitve VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Dodatni strežniki skrijejo vaš pravi IP pred izhodnim vozliščem. Počasneje, a bolj zasebno</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Kateri strežnik poišče naslove strani</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtri vsebine</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Oglasi, zlonamerno programje, igre na srečo, strani za odrasle</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Aplikacije prek VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Strani mimo VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Optimiziranje shrambe ...&lt;br&gt;Počakajte ...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Varni način je vklopljen.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Transakcija </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> je odobrena.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> ni bila odobrena.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transakcija poslana v odobritev.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, za vas imamo vodnik po denarnici.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Več o rudarjenju.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Ni povezanega vrstnika: stanja čakajo na omrežje.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Veriga se sinhronizira: stanja bodo sledila.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Ustavi rudarjenje</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Začni rudariti</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Dvigni</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Položi</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj naslov</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>NASLOV JE KOPIRAN V ODLOŽIŠČE</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Preimenuj denarnico</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Kopiraj naslov</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>NASLOV JE KOPIRAN V ODLOŽIŠČE</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Preimenuj denarnico</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Denarnice</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Ime denarnice ni bilo shranjeno: omrežje še ni doseženo.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Prejeli ste %1 KELT kot nagrade za rudarjenje</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Prejeli ste %1 skovanih KELT</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Prejeli ste %1 KELT od uporabnika %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Poslali ste %1 KELT uporabniku %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Prejeli ste %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ODKRIJTE
PRAVO ZASEBNOST</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Običajni VPN-ji zahtevajo zaupanje. Mi ga naredimo nepotrebnega — brez dnevnikov, brez osrednjih strežnikov, vsak uporabnik je vozlišče.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Decentralizirano in resnično anonimno</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Brez dnevnikov, brez osrednjih strežnikov</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Brskajte svobodno, brez lokalnih omejitev</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Vsaka stran od koder koli</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Zasebnost vse v enem</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, varna shramba in zasebna sporočila</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Profil že imam</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Nazaj na Moje denarnice</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Sredstva poskušate poslati v isto denarnico</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Potrdite plačilo</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Dvigni na</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>To ni naslov denarnice</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Na voljo</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Prejeti znesek</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Omrežnina</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Denarnica se sinhronizira — pošiljanje bo mogoče, ko bo stanje posodobljeno</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Izberite denarnico, iz katere pošiljate</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Vnesite znesek, ki ga denarnica ima</translation>
    </message>
</context>
</TS>
