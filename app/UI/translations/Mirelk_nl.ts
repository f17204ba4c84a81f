<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Mogelijk gemaakt door Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenties van derden</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Openbare naam verwijderd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Openbare naam opgeslagen</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Openbare naam wijzigen</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Deze naam is openbaar: anderen vinden je erop, en hij is uniek in het hele netwerk. Je kunt hem later wijzigen.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 tot 30 tekens · Latijnse letters, cijfers, punt en liggend streepje · minstens twee letters · mag niet met cijfer, punt of liggend streepje beginnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Bestand uploaden</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Bestand uploaden</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Gekopieerd naar klembord</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>De advertentie-ID is leeg (debugbuild, nog niet opgehaald of beperkt door de gebruiker)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>De AppsFlyer-ID is leeg (debugbuild of SDK niet gestart)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Nog geen attributie (debugbuild, of de SDK heeft die nog niet gemeld)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Alle gegevens gekopieerd naar klembord</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Geen AIO-gegevens</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Attributie</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Advertentie-ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>AppsFlyer-ID</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Installatiebron</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>AIO-conversies</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Terug naar mijn wallet</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Geschat saldo</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Huidig saldo</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Mining is actief</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Mining stoppen</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Mining starten</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Gevraagd bij automatisch inloggen en vóór het exporteren van het profiel</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Dit beschermt de sessie die al op dit apparaat is opgeslagen: de app vraagt om je vingerafdruk of gezicht voordat je automatisch wordt ingelogd en voordat een kopie van je profiel wordt vrijgegeven.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Het vervangt je wachtwoord niet en versleutelt zelf niets — handmatig inloggen werkt nog steeds zoals voorheen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>gebruikt van</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Gebruikersnaam</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Snel verbinden</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Advertentieblokkering actief</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Verbinden lukt niet: de Tarvel VPN-dienst draait niet.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN verbroken. De VPN-dienst is onverwacht gestopt.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Het lokale filter kon niet worden gestart</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>De VPN-verbinding is verbroken: de keten bereikt het internet niet meer.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>De VPN-verbinding is verbroken: de VPN-service is gestopt.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>De VPN-verbinding is verbroken: geen internet via de keten.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>De VPN-verbinding is beëindigd: te lang geen verkeer.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>De VPN-verbinding kon niet worden hersteld: geen internet via de keten.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Uw verkeer blijft geblokkeerd totdat u opnieuw verbinding maakt of de verbinding verbreekt.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Uw verkeer is niet beschermd totdat u opnieuw verbinding maakt.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN VERBONDEN</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NIET VERBONDEN</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Advertenties blokkeren</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Verbergt de meeste advertenties in apps en op websites</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite stopt de grote advertentienetwerken, ook dat van Google. Pro voegt de lange staart toe, plus trackers en verborgen analyses</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Malware en phishing blokkeren</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Beschermt je tegen oplichtings- en virussites die wachtwoorden en geld stelen</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite dekt al lang bekende dreigingen. Pro wordt dagelijks bijgewerkt en vangt nieuwe oplichtingssites voordat ze zich verspreiden</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Gokken blokkeren</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Blokkeert casino- en goksites</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Sites voor volwassenen blokkeren</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Verbergt websites voor volwassenen. Handig op gezinsapparaten</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite dekt de bekende sites. Pro vangt ook de spiegelsites en de lange staart die Lite mist</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Blokkeert ongewenste inhoud in elke app zolang de VPN verbonden is. Lite-lijsten werken direct en onmerkbaar; Pro-lijsten blokkeren veel meer en laten het verbinden iets langer duren</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Wijzigingen gelden na opnieuw verbinden</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Pro-lijsten bevatten honderdduizenden domeinen: verbinden duurt iets langer en de app gebruikt meer middelen</translation>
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
        <translation>Werkt een site niet meer, zet het filter dan terug op Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Willekeurige verbinding</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>elke beschikbare</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodes</translation>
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
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Naamloze map</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Deze tokennaam of dit symbool is gereserveerd</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Deze tokennaam of dit symbool is niet toegestaan</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Tokennaam instellen</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Tokensymbool instellen</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Aantal tokens instellen</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Beheeradres</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Kleur genereren</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Token genereren</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>De wallet kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Nieuwe wallet maken</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Naam van de wallet</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optioneel</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Munt van de wallet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Huidige gebruikersnaam of wachtwoord is onjuist</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Gebruikersnaam en wachtwoord gewijzigd</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Gebruikersnaam en wachtwoord</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Ze worden nergens opgeslagen: ze zijn de sleutel waarmee je profiel is versleuteld. Wijzigen versleutelt het opnieuw op dit apparaat.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Huidige gebruikersnaam</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Nieuwe gebruikersnaam</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Nieuw wachtwoord herhalen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Je geëxporteerde HEX verandert</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Exporteer hem na de wijziging opnieuw. Je seedzin blijft hetzelfde.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Weet je zeker dat je deze map wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Profiel ontkoppelen</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Dit verwijdert het profiel alleen van dit apparaat. Het profiel zelf wordt niet verwijderd: het leeft in het netwerk en je kunt op elk apparaat weer inloggen met je seedzin, bestand of HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Gegevens die al in het netwerk zijn gepubliceerd blijven daar — een gedistribueerd grootboek heeft geen eigenaar die ze kan intrekken.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Bewaar je seedzin, bestand of HEX: met die kopie log je weer in. Zonder kopie is er geen weg terug naar dit profiel.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Ontkoppelen op dit apparaat</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Terug naar Mijn wallets</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES GEKOPIEERD NAAR KLEMBORD</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>De afbeelding kon niet worden voorbereid</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Schermvullend tonen</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Gevraagd bedrag (optioneel)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Stortingsadres</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Adres delen</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>De afbeelding van het adres is klaar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>AFBEELDING GEKOPIEERD NAAR KLEMBORD</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>De afbeelding kon niet worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Ontwikkelaarsmenu</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Schakelaars en schermen om te testen. Ze veranderen het gedrag van de app — laat ze met rust als je niet weet wat ze doen.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker inschakelen</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Crash- en bugrapporten naar de issuetracker sturen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Peers waarmee deze node nu praat</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Het log van de huidige sessie in de app lezen</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Logs exporteren</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Kies een sessie en deel het logbestand</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Attributie</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Waar deze installatie volgens de melding vandaan komt</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Inhoudsfilters</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Welke blokkeerlijsten de tunnel hebben bereikt, en wanneer</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Profielen en alle gebruikersgegevens verwijderen</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Wist alle profielen op dit apparaat en sluit de app</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Ontwikkelaarsmenu</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker inschakelen</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Logs exporteren</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Wachten op netwerkverbinding</translation>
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
        <translation>bestand</translation>
    </message>
    <message>
        <source>files</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Het bestand kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Nog geen peer. De pagina Locaties vertelt hoe u lid wordt van een netwerk.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Ongeldig exportpad</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Niet genoeg vrije ruimte om het bestand te exporteren</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Het bestand kon niet worden geëxporteerd</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Het bestand bestaat al op het opgegeven pad</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Bestand geëxporteerd</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Ongeldige eigenaar</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>De map kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Bovenliggende map niet gevonden</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Het bovenliggende item is geen map</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Ongeldige mapnaam</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>De map kon niet worden verwijderd</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Voer een DNS-adres in</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Deze DNS-server reageert niet</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Eigen DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>DNS-adres, bijv.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>De DNS-server zet sitenamen om in adressen. De opvragingen blijven in de tunnel; filterende servers blokkeren ook malware of inhoud voor volwassenen in elke app</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Je eigen server</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Standaard — geen instelling nodig</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Sleep een bestand hierheen om het te uploaden</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Geen resultaten gevonden</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Je map is leeg</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Je opslag is leeg</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>voeg je eerste bestand toe</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Je IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>zin</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Herstelzin gekopieerd</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX gekopieerd</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profiel geëxporteerd.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Kies een map voor het profielbestand</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Hier opslaan</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Exporteren als bestand</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exporteren als HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Exporteren als zin</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Een versleuteld bestand. Wie het samen met je inloggegevens heeft, kan als jou inloggen.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Eén regel, versleuteld met je huidige gebruikersnaam en wachtwoord. Wijzig je een van beide, dan werkt deze regel niet meer.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 woorden op volgorde. Ze herstellen het profiel op zichzelf, wat het wachtwoord ook is.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Gekoppeld aan je huidige gebruikersnaam en wachtwoord.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Ik begrijp dat mijn walletgegevens veilig worden versleuteld met mijn gebruikersnaam en wachtwoord.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Ik begrijp dat ik bij verlies van mijn herstelbestand voorgoed de toegang tot mijn wallet en tegoeden verlies.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Ik begrijp dat ik bij verlies van mijn herstel-%1 voorgoed de toegang tot mijn wallet en tegoeden verlies.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Ik begrijp dat ik mijn herstel-%1 nooit met iemand mag delen</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Profiel exporteren</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Herstel-%1 kopiëren</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Zin</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Profiel exporteren</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Met een kopie van je profiel kan iedereen die hem heeft als jou inloggen. Bewaar hem waar alleen jij erbij kunt.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Als bestand</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Een versleuteld .profile-bestand dat je veilig bewaart</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Als zin</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 woorden om op te schrijven. Blijft geldig na een wachtwoordwijziging</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Als HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Eén regel, gekoppeld aan je huidige gebruikersnaam en wachtwoord</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Export bevestigen</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Exporteer je profiel en bewaar het op een betrouwbare plek, zodat je je wallet veilig gebruikt en makkelijker kunt herstellen:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Profiel exporteren...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Overslaan&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Profiel exporteren</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Bewaar een kopie waarmee je dit profiel kunt herstellen</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Openbare naam</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>De openbare naam waarop anderen je vinden</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Gebruikersnaam en wachtwoord</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Wijzig het paar waarmee je profiel is versleuteld</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Uitloggen op dit apparaat, het profiel blijft</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Profiel ontkoppelen</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>De sleutels alleen van dit apparaat verwijderen</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Bestand versleuteld</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Bestand ontsleuteld</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Geheimhoudingsovereenkomst 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 mei, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Niet genoeg vrije ruimte om het bestand te uploaden</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Naam bestaat al</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>nog niets gedownload</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>bijgewerkt %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>nog niet gedownload</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>gedownload %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>gecontroleerd %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Inhoudsfilters</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Lijsten op schijf</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Ingestelde lijsten</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Er zijn geen filters ingeschakeld</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Nu bijwerken</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Map gemaakt: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Map verwijderd</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Exporteren als zin</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exporteren als HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Exporteren als bestand</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Verkeer geblokkeerd: de VPN-verbinding is verbroken</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Miningbeloningen verbergen</translation>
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
        <translation>Profielbestand</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seedzin</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Zin kan niet worden gevalideerd</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Onjuiste HEX, gebruikersnaam of wachtwoord</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Onjuiste zin</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Terug naar inloggen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Herstel je profiel</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Stel je inloggegevens in</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Kies hoe je je profiel hebt bewaard</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Dit zijn nieuwe inloggegevens voor dit apparaat</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Voer de gebruikersnaam en het wachtwoord van dit bestand in</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Plak de HEX die je uit dit profiel hebt geëxporteerd</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Kies het .profile-bestand dat je hebt geëxporteerd</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Voer alle 24 woorden op volgorde in</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>De 24 woorden die je hebt opgeschreven</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Degene die je hebt geëxporteerd, vergrendeld met je gebruikersnaam en wachtwoord</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Een .profile-bestand dat je uit de app hebt geëxporteerd</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 van 24 woorden</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>HEX invoeren</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Kies het profielbestand om te importeren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Bestand kiezen...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Profiel herstellen</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Sleutel lezen mislukt: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Sleutel schrijven mislukt: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Sleutel verwijderen mislukt: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenties van derden</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Niet genoeg opslag beschikbaar.
Alleen de lichte modus kan worden ingeschakeld</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Wijzigingen worden van kracht na een herstart</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Lichte keten</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Beschikbare opslag</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Opslag laden...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Lokale advertentieblokker</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Advertentieblokkering Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Lokaal filteren is niet ingesteld: er zijn geen filterlijsten om te laden.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>lokaal, je locatie</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>niet ingesteld</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Kies een regio voor de verbinding</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>lokaal, je locatie</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Kies een regio voor de verbinding</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Kies een land en we verbinden je met de servers daar</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Nog geen VPN-node biedt een land aan.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Kies een regio voor de verbinding</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Nog geen VPN-node biedt een land aan.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Logs exporteren</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Tik op een bestand om het te delen</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Geen logs gevonden</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>nieuwste</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Deze zoekopdracht duurt te lang</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Oudere regels zijn uit deze weergave verwijderd; het logbestand bewaart ze.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Logs doorzoeken...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Log: tekst gekopieerd.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Log: functie gekopieerd.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>openbaar</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokaal</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Onjuist e-mailadres of wachtwoord</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Het ingevoerde e-mailadres of wachtwoord is onjuist. Controleer je gegevens en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Geen profielen gevonden</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Er zijn geen overeenkomende profielen gevonden.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Inloggen bevestigen</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Volgende keer automatisch inloggen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Bestanden worden omgezet…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Als je deze optie inschakelt, onthoudt de app je inloggegevens en log je de volgende keer automatisch in.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Gebruik dit alleen op een privéapparaat dat je vertrouwt.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Fout bij inloggen</translation>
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
        <translation>%1 gebruiken</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Biometrie gebruiken</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Bugrapporten zijn gepauzeerd zolang herstelwoorden of een sleutel op het scherm staan</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Toegang tot de benodigde machtigingen is niet verleend.&lt;br&gt;
            De applicatie kan niet verder en wordt gesloten.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>VPN actief houden</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android kan de VPN op de achtergrond stoppen om de batterij te sparen. Laat Mirelk zonder beperkingen draaien om je verbinding actief te houden</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Niet meer vragen</translation>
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
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk draait al.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Er kan maar één exemplaar van de applicatie tegelijk draaien.</translation>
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
        <translation>Mining</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Niet genoeg opslag beschikbaar.
Alleen de lichte modus kan worden ingeschakeld</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Hiermee download je de volledige keten. Klaar om te beginnen met minen?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Hiermee verwijder je de gedownloade ketengegevens. Weet je zeker dat je wilt stoppen met minen?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Download van de volledige keten gestart</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Mining gestopt</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Controles voor Veltrine genereren...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Netwerk actief</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Verbinden met het netwerk...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netwerk </translation>
    </message>
    <message>
        <source>active</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactief</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Mijn wallets</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Totale waarde</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Nieuwe wallet toevoegen</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Geen naam</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Nog geen peer. Start Mirelk met het adres van een node om lid te worden van een netwerk:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Synchroniseren met het netwerk…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Gestort</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Miningbeloning</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Je hebt geen meldingen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES GEKOPIEERD NAAR KLEMBORD</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Stortingswallet</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Spotwallet</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>VPN-verbinding mislukt</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>De stealthmodus is </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ingeschakeld</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Tik om veilig&lt;br&gt;met de VPN te verbinden</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Bescherm je gegevens met één klik</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Verbindingsstatus</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Controleer of je veilig verbonden bent&lt;br&gt;of niet. Houd je VPN-bescherming in de gaten</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Locatie kiezen&lt;br&gt;en verbindingsinfo</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Kies een locatie uit de lijst met beschikbare opties om verder te gaan</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Toegang tot de wallet</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Volg je saldo en je opbrengst.&lt;br&gt;Alles wat je hebt gemined op één plek</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Meldingen en instellingen</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Beheer hier meldingen en voorkeuren.&lt;br&gt;Eén keer instellen, voor altijd genieten.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Je resterende opslagruimte&lt;br&gt;zie je hier</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Bestanden zoeken op naam</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Houd ingedrukt voor opties</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Je geschatte saldo</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>De waarde van crypto-assets&lt;br&gt;verandert voortdurend</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Je recente transacties&lt;br&gt;verschijnen hier</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Tik om nog een wallet te maken&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>KELT-saldi, actieve wallet&lt;br&gt;wisselen</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Stap </translation>
    </message>
    <message>
        <source> of </source>
        <translation> van </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Geen verbindingsgegevens</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Verbindingen:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>eerste:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Automatisch bijwerken</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Verbindingen bijwerken</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Geen verbindingen beschikbaar</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Alleen Latijnse letters zijn toegestaan</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Galerij</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Doorgaan als</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Meerdere profielen delen deze inloggegevens. Kies er een om mee in te loggen.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Tik ergens om te sluiten</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Druk op Esc om te sluiten</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>KELT storten op de Ostrel-wallet</translation>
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
        <translation>Wacht even — de VPN werkt alleen zolang de app open is. Afsluiten en je privacy ook kwijtraken?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Door een account te maken,
erken je dat</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Jij alleen verantwoordelijk bent voor&lt;br&gt;de beveiliging van je inloggegevens.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Het bedrijf de toegang tot je account&lt;br&gt;niet kan herstellen als deze gegevens kwijt zijn.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Alle acties met je account&lt;br&gt;aan jou worden toegeschreven.</translation>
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
        <translation>Herstelzin gekopieerd</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX gekopieerd</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Je herstelzin</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Dit is je unieke herstelzin van 24 woorden. Het is de enige manier om weer toegang tot je profiel te krijgen. Schrijf hem op en bewaar hem op een veilige plek, liefst offline en uit het zicht.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Herstelzin</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX-zin (versleuteld met gebruikersnaam en wachtwoord)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Ik begrijp dat ik bij verlies van mijn herstelzin voorgoed de toegang tot mijn profiel en tegoeden verlies</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Ik begrijp dat ik mijn herstelzin nooit met iemand mag delen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Weet je zeker dat je dit bestand wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Voer een walletnaam in</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>De walletnaam moet korter zijn</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Wallet hernoemen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Terug naar Mijn wallets</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Wachten op cameratoegang…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Geen camera gevonden op dit apparaat.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Cameratoegang is geweigerd. Sta het toe in de systeeminstellingen om een code te scannen.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Richt de camera op een QR-code voor betaling</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Kies de datamap van Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Voer een volledig mappad in, bijvoorbeeld %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Kies een map voor de gegevens van Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Deze map gebruiken</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Kies een map voor de gegevens van Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Verzonden</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Je hebt minder dan 2 GB vrije opslag over.&lt;br&gt;Voor volledige beloningen is meer opslag nodig.&lt;br&gt;Anders schakelt de app over op de lichte-ketenmodus.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Dit bericht niet meer tonen</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Vertaling niet beschikbaar</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Taal gewijzigd</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Export bevestigen</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Uitschakelen van biometrie bevestigen</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Biometrische verificatie mislukt. De instelling is niet gewijzigd</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Dit verwijdert de sleutels alleen van dit apparaat. Het profiel zelf blijft. Voer je gebruikersnaam en wachtwoord in om te bevestigen.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Gebruikersnaam of wachtwoord is onjuist</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Het profiel kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Weet je zeker dat je wilt uitloggen?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Dit verwijdert alle profielen op dit apparaat en alle gebruikersgegevens en sluit daarna de app. Niet-geëxporteerde profielen kunnen niet worden hersteld.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Apps via VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Sites buiten de VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Export, gebruikersnaam, inloggegevens</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, inhoudsfilters</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>De app ontgrendelen zonder je wachtwoord te typen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Taal van de interface</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Rondleiding tonen</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>De app nog eens doorlopen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Versie, licenties, links</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Ontwikkelaarsmenu</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Hulpmiddelen om te testen</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datamap</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Waar het profiel is opgeslagen</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Datamap gewijzigd. Start Mirelk opnieuw om dit toe te passen. Bestaande gegevens worden niet verplaatst.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Verplaatst naar Account</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Inlogopties</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Welkom terug</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Maak je profiel</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Hoe dit apparaat met je sessie moet omgaan</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Kom binnen in Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Vul je gegevens in om te beginnen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Eerste node</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>Server-IP: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Ongeldig IP-adres</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Ik begrijp en aanvaard mijn verantwoordelijkheid voor de beveiliging van mijn account</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Volgende keer automatisch inloggen?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Alleen gebruiken op een apparaat dat je vertrouwt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Terug naar inloggen?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Heb je al een account?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Heb je nog geen account?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Account maken</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Nog een profiel nodig?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>BEGIN MET ONTDEKKEN
ECHTE PRIVACY</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Traditionele VPN’s vragen om vertrouwen. Wij maken dat overbodig: geen logs, geen centrale servers, elke gebruiker is een node.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Gedecentraliseerd en echt anoniem</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Geen logs, geen centrale servers</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Vrij surfen, zonder lokale beperkingen</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Bereik elke site vanaf elke plek</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Alles-in-één privacy</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, veilige opslag en privéberichten</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Nieuwe wallet aangemaakt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Mappen </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Recente bestanden</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Hé, ontdek de voordelen van veilige opslag!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Hoi! Hier kun je je persoonlijke bestanden veilig bewaren.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Dit is gedecentraliseerde opslag — veiliger dan cloudopslag of een gewone harde schijf.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Als je een bestand uploadt, wordt het in stukken verdeeld.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Elk stuk wordt versleuteld en naar verschillende nodes in het netwerk gestuurd.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Als je het bestand nodig hebt, wordt het weer samengesteld uit die versleutelde fragmenten.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Niemand behalve jij heeft er toegang toe. Het bestand staat nooit op één plek en nooit volledig op je apparaat.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Niemand behalve jij weet wat je bewaart.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Zelfs wij kunnen de inhoud niet zien. Alles wordt direct op je apparaat versleuteld.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Je kunt bestanden uploaden en mappen maken zonder je zorgen te maken over gegevensbeveiliging.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Handig voor documenten, mediabestanden of andere gevoelige informatie.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Tik gewoon op „Bestand toevoegen” of „Map maken” en upload wat je nodig hebt.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Hoi! Ontdek waarom Mirelk beter is dan een gewone VPN.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Bij een gewone VPN is je verkeer zichtbaar voor het bedrijf dat de dienst bezit.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Dat bedrijf kan je gegevens volgen of opslaan.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk heeft geen centrale servers.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Het netwerk bestaat uit de apparaten van andere gebruikers.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Je verkeer wordt versleuteld, in stukken verdeeld en via verschillende apparaten geleid.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Zo kan niemand zien waar je naartoe gaat of die activiteit aan jou koppelen.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Bovendien is het met Mirelk technisch onmogelijk om illegaal verkeer via jouw verbinding te sturen.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Bij gewone VPN’s, vooral gratis, kan je verbinding zonder dat je het weet voor andermans doeleinden worden gebruikt.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Veel plezier ermee, vergeet de technische meldingen niet aan te zetten, en we houden contact.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Hoi! Dit is je gedecentraliseerde cryptowallet, niet gekoppeld aan persoonlijke gegevens.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Dat maakt hem veilig.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Als je cryptovaluta gebruikt, kun je met vertrouwen op deze oplossing rekenen.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Hij is zelfs veiliger dan een gewone gedecentraliseerde wallet.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Onze wallet draait op DFS en het Ostrel-netwerk.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Zo zijn je IP-adres, je locatie en andere persoonlijke gegevens niet aan je transacties gekoppeld.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Hier kun je KELT-tokens en andere cryptovaluta bewaren, ontvangen en versturen.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Hoi! Wil je verdienen, dan kun je een node draaien en het Ostrel-netwerk ondersteunen.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Een deel van het netwerkverkeer loopt dan via je apparaat.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Daarvoor krijg je beloningen in KELT-tokens.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Het lijkt op Bitcoin-mining, maar zonder ingewikkelde berekeningen of speciale hardware.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Je deelt gewoon je middelen en helpt het netwerk sneller te werken en te groeien.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Wil je meer weten over hoe de nodes werken en hoeveel je kunt verdienen? Alle details staan op onze blog.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Veltrine voorbereiden...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Veltrine downloaden...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Gegevens uit het netwerk ontvangen...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Wachten op verbinding...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>secties</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Integriteit van Veltrine controleren...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Controles voor Veltrine genereren...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Actoren downloaden...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Afronden...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>actoren</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Klik op &lt;b&gt;OK&lt;/b&gt; om de website te openen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Update vereist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Download de nieuwste versie via </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versies komen niet overeen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Je nodeversie is nieuwer dan de andere node ondersteunt. Wacht tot de node is bijgewerkt of gebruik een oudere clientversie via </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Netwerk niet compatibel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Download de bijgewerkte client via </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Het walletadres is leeg.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Fout in de muntnaam.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Het bedrag is leeg.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Het walletadres is ongeldig.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Gebruiker %1 niet gevonden.
Controleer of de gebruikersnaam klopt en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Geen wallet</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>De importgegevens zijn leeg</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Gebruikersnaam en wachtwoord zijn leeg.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>De ingevoerde gebruikersnaam of het wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>De JSON-gegevens zijn leeg</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfout</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Importeren mislukt: bestandstoegang</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Importeren mislukt: bestandsinhoud</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Importeren mislukt: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profiel geïmporteerd!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Exporteren mislukt: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Exporteren mislukt: bestandspad</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Exporteren mislukt: bestandstoegang</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Exporteren mislukt: bestand schrijven</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profiel opgeslagen in een bestand!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Geen filters geselecteerd</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Downloaden… %1 van %2 lijsten op schijf</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Geen logs gevonden</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Niet genoeg vrije ruimte</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Kies een map</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Bestanden openen</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Een bestand openen</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Deze map is leeg</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NIEUW</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Tik hier</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik hier</translation>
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
        <translation>20 mei, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Wallets</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Een rapport bevat hoogstens %1 afbeeldingen</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Bugrapport verzonden! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Fout: de bewerkte afbeelding kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Voer je Tracker-API-token in om bugrapporten te versturen.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>De bugtracker is niet ingesteld</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Je token krijg je op</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Bugrapport</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Beschrijving (optioneel)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>De bugtracker is niet ingesteld</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Een rapport bevat hoogstens %1 afbeeldingen</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Een afbeelding is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Onverwacht antwoord van de server: geen issue-ID</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Recente transacties</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Geen transacties</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Gewoon</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Miningbeloning</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Uitgifte</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Details van de overboeking</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Bedrag gekopieerd</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Afzender gekopieerd</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Ontvanger gekopieerd</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash gekopieerd</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sectie</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Sectie gekopieerd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Datum gekopieerd</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Miningbeloning</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Uitgifte</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Goedgekeurd</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In behandeling</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Terug naar Mijn wallets</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transactie geslaagd!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Transactie mislukt!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;naar versie &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>of download via</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>App bijwerken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>De openbare naam moet langer zijn dan 5 tekens</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>De openbare naam moet korter zijn dan 30 tekens</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>De openbare naam mag niet met een cijfer beginnen</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>De openbare naam mag alleen letters, cijfers, liggend streepje en punt bevatten</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>De openbare naam mag niet beginnen of eindigen met een liggend streepje of punt</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>De openbare naam mag geen opeenvolgende liggende streepjes of punten bevatten</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>De openbare naam moet minstens 2 letters bevatten</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>De openbare naam mag niet op een domeinnaam lijken</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>De openbare naam bevat verboden woorden</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>De openbare naam mag geen officiële namen of merknamen bevatten</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Deze openbare naam bestaat al</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abchazië</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Åland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanië</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerije</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikaans-Samoa</translation>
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
        <translation>Antigua en Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinië</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenië</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbeidzjan</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Azoren</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahama’s</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrein</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Balearen</translation>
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
        <translation>Baskenland</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>België</translation>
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
        <translation>Bonaire, Sint Eustatius en Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnië en Herzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazilië</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Brits-Columbia</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Brits Indische Oceaanterritorium</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britse Maagdeneilanden</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarije</translation>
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
        <translation>Cambodja</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kameroen</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>Canarische Eilanden</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Kaapverdië</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kaapverdië</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaaimaneilanden</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centraal-Afrikaanse Republiek</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tsjaad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Cocoseilanden</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Cocoseiland</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoren</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookeilanden</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Corsica</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatië</translation>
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
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tsjechië</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tsjechische Republiek</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Democratische Republiek Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Democratische Republiek Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denemarken</translation>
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
        <translation>Dominicaanse Republiek</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Oost-Timor</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Oost-Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypte</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Engeland</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Equatoriaal-Guinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopië</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Europese Unie</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandeilanden</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faeröer</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Frans-Polynesië</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Galápagoseilanden</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgië</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Duitsland</translation>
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
        <translation>Griekenland</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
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
        <translation>Guinee-Bissau</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Guinee-Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinee</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawaï</translation>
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
        <translation>Hongarije</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>IJsland</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesië</translation>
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
        <translation>Ierland</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Isle of Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Ivoorkust</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanië</translation>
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
        <translation>Kosovo</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koeweit</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizië</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letland</translation>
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
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libië</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litouwen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Macau</translation>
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
        <translation>Maleisië</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldiven</translation>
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
        <translation>Marshalleilanden</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Marshalleiland</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanië</translation>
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
        <translation>Micronesië</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavië</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolië</translation>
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
        <translation>Marokko</translation>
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
        <translation>Namibië</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>NAVO</translation>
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
        <translation>Nederland</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nieuw-Zeeland</translation>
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
        <translation>Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Noord-Korea</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Noord-Cyprus</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Noordelijke Marianen</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Noordelijke Marianen</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noorwegen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Orkney-eilanden</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Ossetië</translation>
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
        <translation>Palestijnse Gebieden</translation>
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
        <translation>Papoea-Nieuw-Guinea</translation>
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
        <translation>Filipijnen</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Pitcairneilanden</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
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
        <translation>Noord-Macedonië</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Republiek Macedonië</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republiek Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roemenië</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusland</translation>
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
        <translation>Westelijke Sahara</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Sahrawi Arabische Democratische Republiek</translation>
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
        <translation>Sao Tomé en Principe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Sao Tomé en Principe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardinië</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saoedi-Arabië</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Schotland</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Servië</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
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
        <translation>Slowakije</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenië</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonseilanden</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalië</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Somaliland</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Zuid-Afrika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Zuid-Korea</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Zuid-Soedan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanje</translation>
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
        <translation>Saint-Barth</translation>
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
        <translation>Saint Vincent en de Grenadines</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Saint Vincent en de Grenadines</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soedan</translation>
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
        <translation>Zweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrië</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadzjikistan</translation>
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
        <translation>Transnistrië</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad en Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesië</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkije</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- en Caicoseilanden</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Turks- en Caicoseilanden</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Oeganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Oekraïne</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Verenigde Arabische Emiraten</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Verenigd Koninkrijk</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Verenigde Naties</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Verenigde Staten</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Oezbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vaticaan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vaticaanstad</translation>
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
        <translation>Amerikaanse Maagdeneilanden</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Maagdeneilanden</translation>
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
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmaseiland</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Frans-Guyana</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Franse Zuidelijke Gebieden</translation>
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
        <translation>Nieuw-Caledonië</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Sint-Maarten (Frans deel)</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre en Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis en Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sint-Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Zuid-Georgia en de Zuidelijke Sandwicheilanden</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts en Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Spitsbergen en Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Kleine afgelegen eilanden van de Verenigde Staten</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>De verbinding is in de laatste fase. Ze kan nu niet meer worden gestopt.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Er wordt nog geen locatie aangeboden. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>node</source>
        <translation>node</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Ontdek in 40 seconden de verbeterde beveiliging van Mirelk!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Apps die je hier uitzet, gaan buiten de VPN om — je provider kan hun verkeer zien. Geldt na opnieuw verbinden</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps zoeken</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Alles via VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Alles direct</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Via VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Omzeild</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Voer een siteadres in, bijv. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Deze sites gaan buiten de VPN om, dus je provider kan ze zien. Subdomeinen inbegrepen. Sommige browsers sturen een site toch via de VPN. Geldt na opnieuw verbinden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>niet toegepast</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n aan</numerusform>
            <numerusform>%n aan</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>VPN-instellingen</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Extra servers verbergen je echte IP voor de exit-node. Trager, maar privéer</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Welke server siteadressen opzoekt</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Inhoudsfilters</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Advertenties, malware, gokken, sites voor volwassenen</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Apps via VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Sites buiten de VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Opslag optimaliseren...&lt;br&gt;Even geduld...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>De veilige modus is actief.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Transactie </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> goedgekeurd.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> is niet goedgekeurd.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transactie ter goedkeuring verzonden.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, we hebben een walletgids voor je.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Meer over mining.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Geen peer verbonden: de saldi wachten op het netwerk.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>De chain wordt gesynchroniseerd: de saldi volgen.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Mining stoppen</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Mining starten</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Storten</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES GEKOPIEERD NAAR KLEMBORD</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Wallet hernoemen</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRES GEKOPIEERD NAAR KLEMBORD</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Wallet hernoemen</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Wallets</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>De walletnaam is niet opgeslagen: het netwerk is nog niet bereikt.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Je hebt %1 KELT aan miningbeloningen ontvangen</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Je hebt %1 geslagen KELT ontvangen</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Je hebt %1 KELT ontvangen van gebruiker %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Je hebt %1 KELT verzonden naar gebruiker %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Je hebt %1 KELT ontvangen</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>BEGIN MET ONTDEKKEN
ECHTE PRIVACY</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Traditionele VPN’s vragen om vertrouwen. Wij maken dat overbodig: geen logs, geen centrale servers, elke gebruiker is een node.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Gedecentraliseerd en echt anoniem</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Geen logs, geen centrale servers</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Vrij surfen, zonder lokale beperkingen</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Bereik elke site vanaf elke plek</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Alles-in-één privacy</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, veilige opslag en privéberichten</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Ik heb al een profiel</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Terug naar Mijn wallets</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Je probeert geld naar dezelfde wallet te sturen</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Betaling bevestigen</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Opnemen naar</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Geen walletadres</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Ontvangen bedrag</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Netwerkkosten</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>De wallet wordt gesynchroniseerd — versturen kan zodra het saldo bijgewerkt is</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Kies de wallet waarvan je verzendt</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Voer een bedrag in dat de wallet bevat</translation>
    </message>
</context>
</TS>
