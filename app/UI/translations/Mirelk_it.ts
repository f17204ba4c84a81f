<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Basato su Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Nome pubblico rimosso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Nome pubblico salvato</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Cambia nome pubblico</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Questo nome è pubblico: gli altri ti trovano tramite esso, ed è unico in tutta la rete. Potrai cambiarlo in seguito.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>Da 6 a 30 caratteri · lettere latine, cifre, punto e trattino basso · almeno due lettere · non può iniziare con cifra, punto o trattino basso</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Carica file</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Carica file</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>L’ID pubblicitario è vuoto (build di debug, non ancora recuperato o limitato dall’utente)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>L’ID AppsFlyer è vuoto (build di debug o SDK non avviato)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Nessuna attribuzione ancora (build di debug, oppure l’SDK non l’ha segnalata)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Tutti i dati copiati negli appunti</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Nessun dato AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Attribuzione</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>ID pubblicitario</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>ID AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Origine dell’installazione</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Conversioni AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Torna al mio wallet</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Saldo stimato</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Saldo attuale</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Il mining è attivo</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Ferma il mining</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Avvia il mining</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Richiesta all’accesso automatico e prima di esportare il profilo</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Protegge la sessione già salvata su questo dispositivo: l’app chiede impronta o volto prima dell’accesso automatico e prima di consegnare una copia del profilo.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Non sostituisce la password e non cifra nulla da sola: l’accesso manuale funziona come prima.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>usato di</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Connessione rapida</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Blocco pubblicità attivo</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Impossibile connettersi: il servizio Tarvel VPN non è in esecuzione.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN disconnessa. Il servizio VPN si è arrestato in modo imprevisto.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Impossibile avviare il filtro locale</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>La connessione VPN è stata persa: la sua catena non raggiunge più Internet.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>La connessione VPN è stata persa: il servizio VPN si è arrestato.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>La connessione VPN è stata persa: nessuna connessione Internet attraverso la sua catena.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>La connessione VPN è terminata: nessun traffico per troppo tempo.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Impossibile ripristinare la connessione VPN: nessuna connessione Internet attraverso la sua catena.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Il tuo traffico resta bloccato finché non ti riconnetti o ti disconnetti.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Il tuo traffico non è protetto finché non ti riconnetti.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>CONNESSIONE IN CORSO</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN CONNESSA</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NON CONNESSA</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Blocca la pubblicità</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Nasconde gran parte della pubblicità in app e siti web</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite ferma le grandi reti pubblicitarie, compresa quella di Google. Pro aggiunge la coda lunga, più tracker e analisi nascoste</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Blocca malware e phishing</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Ti protegge da siti truffa e infetti che rubano password e denaro</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite copre le minacce note da tempo. Pro si aggiorna ogni giorno e intercetta i nuovi siti truffa prima che si diffondano</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Blocca il gioco d’azzardo</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Blocca i siti di casinò e scommesse</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Blocca i siti per adulti</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Nasconde i siti per adulti. Utile sui dispositivi di famiglia</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite copre i siti noti. Pro intercetta anche i mirror e la coda lunga che Lite non vede</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Blocca i contenuti indesiderati in ogni app mentre la VPN è connessa. Le liste Lite sono istantanee e impercettibili; le Pro bloccano molto di più e allungano un po’ la connessione</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Le modifiche si applicano alla prossima connessione</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Le liste Pro contengono centinaia di migliaia di domini: la connessione richiede un po’ più di tempo e l’app usa più risorse</translation>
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
        <translation>Se un sito non funziona più, riporta il suo filtro su Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Connessione casuale</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>qualsiasi disponibile</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodi</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nodo</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Cartella senza titolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Questo nome o simbolo del token è riservato</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Questo nome o simbolo del token non è consentito</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Imposta il nome del token</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Imposta il simbolo del token</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Imposta la quantità di token</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Indirizzo di controllo</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Genera colore</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Genera token</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Impossibile creare il wallet.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Crea un nuovo wallet</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nome del wallet</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Moneta del wallet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Nome utente o password attuali errati</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Nome utente e password cambiati</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Nome utente e password</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Non sono salvati da nessuna parte: sono la chiave con cui è cifrato il profilo. Cambiarli lo cifra di nuovo su questo dispositivo.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Nome utente attuale</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Nuovo nome utente</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Ripeti la nuova password</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>L’HEX esportato cambierà</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Esportalo di nuovo dopo la modifica. La frase seed resta la stessa.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Vuoi davvero eliminare questa cartella?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Scollega profilo</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Così il profilo viene rimosso solo da questo dispositivo. Il profilo non viene eliminato: vive nella rete e puoi accedere di nuovo da qualsiasi dispositivo con la frase seed, il file o l’HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>I dati già pubblicati nella rete restano lì: un registro distribuito non ha un proprietario che possa ritirarli.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Conserva la frase seed, il file o l’HEX: è con quella copia che accederai di nuovo. Senza di essa non c’è modo di rientrare in questo profilo.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Scollega su questo dispositivo</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Torna a I miei wallet</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>INDIRIZZO COPIATO NEGLI APPUNTI</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Impossibile preparare l’immagine</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Mostra a schermo intero</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Importo richiesto (facoltativo)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Indirizzo di deposito</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Condividi indirizzo</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>L’immagine dell’indirizzo è pronta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>IMMAGINE COPIATA NEGLI APPUNTI</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Impossibile salvare l’immagine</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu sviluppatore</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Interruttori e schermate per i test. Cambiano il comportamento dell’app: lasciali stare se non sai cosa fanno.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Attiva Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Invia le segnalazioni di crash e bug al sistema di ticket</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>I peer con cui questo nodo sta comunicando ora</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Leggi il log dell’esecuzione attuale nell’app</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Esporta i log</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Scegli un’esecuzione e condividi il suo file di log</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Attribuzione</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Da dove risulta provenire questa installazione</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtri dei contenuti</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Quali liste di blocco hanno raggiunto il tunnel, e quando</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Rimuovi i profili e tutti i dati utente</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Cancella tutti i profili di questo dispositivo e chiude l’app</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu sviluppatore</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Attiva Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Esporta i log</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>In attesa della connessione di rete</translation>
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
        <translation>Impossibile eliminare il file</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Ancora nessun peer. La pagina Località spiega come unirsi a una rete.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Percorso di esportazione non valido</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Spazio libero insufficiente per esportare il file</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Impossibile esportare il file</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Il file esiste già nel percorso indicato</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>File esportato</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Proprietario non valido</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Cartella superiore non trovata</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>L’elemento superiore non è una cartella</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Nome della cartella non valido</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Impossibile eliminare la cartella</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Inserisci un indirizzo DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Questo server DNS non risponde</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>DNS personalizzato</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Indirizzo DNS, ad es.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Il server DNS traduce i nomi dei siti in indirizzi. Le richieste restano nel tunnel; i server con filtro bloccano anche malware o contenuti per adulti in ogni app</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Il tuo server</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Predefinito: nessuna configurazione</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Trascina qui il file da caricare</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>La cartella è vuota</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Lo spazio di archiviazione è vuoto</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>aggiungi il tuo primo file</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Il tuo IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>frase</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Frase di recupero copiata</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX copiato</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profilo esportato.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Scegli una cartella per il file del profilo</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Salva qui</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Esporta come file</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Esporta come HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Esporta come frase</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Un file cifrato. Chi lo possiede insieme alle tue credenziali può accedere come te.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Una riga cifrata con il nome utente e la password attuali. Se ne cambi uno, questa riga smette di funzionare.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 parole in ordine. Ripristinano il profilo da sole, qualunque sia la password.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Legato al nome utente e alla password attuali.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Cambiali</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Sono consapevole che i dati del mio wallet saranno cifrati in modo sicuro con il mio nome utente e la mia password.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Sono consapevole che, se perdo il mio file di recupero, perderò per sempre l’accesso al mio wallet e ai miei fondi.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Sono consapevole che, se perdo la mia %1 di recupero, perderò per sempre l’accesso al mio wallet e ai miei fondi.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Sono consapevole che non devo mai condividere la mia %1 di recupero con nessuno</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Esporta profilo</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Copia %1 di recupero</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frase</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Esporta profilo</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Una copia del profilo permette a chiunque la possieda di accedere come te. Conservala dove solo tu puoi arrivare.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Come file</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Un file .profile cifrato da conservare al sicuro</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Come frase</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 parole da scrivere. Resiste a un cambio di password</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Come HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Una riga legata al nome utente e alla password attuali</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Conferma esportazione</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Per usare il wallet in sicurezza e ripristinarlo più facilmente, esporta il profilo e conservalo in un luogo affidabile:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Esporta profilo...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Salta&gt;</translation>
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
        <translation>Esporta profilo</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Salva una copia da cui ripristinare questo profilo</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome pubblico</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Il nome pubblico con cui gli altri ti trovano</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Nome utente e password</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Cambia la coppia con cui è cifrato il profilo</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Esci su questo dispositivo, il profilo resta</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Scollega profilo</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Rimuovi le sue chiavi solo da questo dispositivo</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>File cifrato</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>File decifrato</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Accordo di riservatezza 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 maggio, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Spazio libero insufficiente per caricare il file</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nome già esistente</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>ancora niente scaricato</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>aggiornato %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>non ancora scaricato</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>scaricato %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>verificato %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtri dei contenuti</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Liste su disco</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Liste configurate</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Nessun filtro attivo</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Forza aggiornamento</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Cartella creata: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Cartella eliminata</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Esporta come frase</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Esporta come HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Esporta come file</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Traffico bloccato: la connessione VPN è stata persa</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Nascondi le ricompense di mining</translation>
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
        <translation>File del profilo</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Frase seed</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Impossibile convalidare la frase</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, nome utente o password errati</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Frase errata</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Torna all’accesso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Ripristina il tuo profilo</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Imposta le credenziali</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Scegli come hai salvato il profilo</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Sono nuove credenziali per questo dispositivo</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Inserisci nome utente e password di questo file</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Incolla l’HEX esportato da questo profilo</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Scegli il file .profile che hai esportato</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Inserisci le 24 parole in ordine</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>Le 24 parole che hai scritto</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Quello esportato, protetto da nome utente e password</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Un file .profile esportato dall’app</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 di 24 parole</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Inserisci l’HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Seleziona il file del profilo da importare</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Seleziona file...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma la password</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Ripristina profilo</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Lettura della chiave non riuscita: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Scrittura della chiave non riuscita: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Eliminazione della chiave non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Spazio di archiviazione insufficiente.
Si può attivare solo la modalità leggera</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Le modifiche avranno effetto dopo il riavvio</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Catena leggera</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Spazio disponibile</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Caricamento dell’archivio...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Blocco pubblicità locale</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Blocco pubblicità Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Il filtro locale non è configurato: non ci sono liste di filtri da caricare.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>in locale, la tua posizione</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>non configurato</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Seleziona la regione per la connessione</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>in locale, la tua posizione</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Seleziona la regione per la connessione</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Scegli un paese e ti collegheremo ai suoi server</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Nessun nodo VPN offre ancora un paese.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Seleziona la regione per la connessione</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Nessun nodo VPN offre ancora un paese.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Esporta i log</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Tocca un file per condividerlo</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Nessun log trovato</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>più recente</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Questa ricerca richiede troppo tempo</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Le righe più vecchie sono state tolte da questa vista; il file di log le conserva.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Cerca nei log...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Log: testo copiato.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Log: funzione copiata.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>pubblico</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Email o password errata</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>L’email o la password inserita non è corretta. Verifica le credenziali e riprova.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Nessun profilo trovato</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Non è stato trovato alcun profilo corrispondente.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Conferma l’accesso</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Consentire l’accesso automatico la prossima volta?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Conversione dei file in corso…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Se attivi questa opzione, l’app ricorderà le tue credenziali e ti farà accedere automaticamente alla prossima apertura.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Usalo solo su un dispositivo privato di cui ti fidi.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Errore di accesso</translation>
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
        <translation>Usa %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Usa la biometria</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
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
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Le segnalazioni di bug sono in pausa mentre parole di recupero o una chiave sono sullo schermo</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>L’accesso ai permessi necessari non è stato concesso.&lt;br&gt;
            L’applicazione non può continuare e verrà chiusa.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Mantieni attiva la VPN</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android può fermare la VPN in background per risparmiare batteria. Consenti a Mirelk di funzionare senza restrizioni per mantenere attiva la connessione</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Non chiedere più</translation>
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
        <translation>Località</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk è già in esecuzione.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>È consentita una sola istanza dell’applicazione alla volta.</translation>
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
        <translation>Spazio di archiviazione insufficiente.
Si può attivare solo la modalità leggera</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Verrà scaricata la catena completa. Vuoi iniziare a minare?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Verranno eliminati i dati della catena scaricata. Vuoi davvero smettere di minare?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Download della catena completa avviato</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Mining fermato</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generazione dei controlli per Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Rete attiva</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Connessione alla rete...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
    </message>
    <message>
        <source>active</source>
        <translation>attiva</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inattiva</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>I miei wallet</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimonio netto</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Aggiungi wallet</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Senza nome</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Ancora nessun peer. Per unirti a una rete, avvia Mirelk con l&apos;indirizzo di un nodo:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Sincronizzazione con la rete…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Depositato</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Ricompensa di mining</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Non hai notifiche</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>INDIRIZZO COPIATO NEGLI APPUNTI</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Wallet di deposito</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Wallet spot</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Connessione VPN non riuscita</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>La modalità invisibile è stata </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>attivata</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disattivata</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Tocca per connetterti&lt;br&gt;in sicurezza alla VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Proteggi i tuoi dati con un clic</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Controlla se sei connesso in sicurezza&lt;br&gt;oppure no. Tieni d’occhio la protezione VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Scelta della località&lt;br&gt;e info sulla connessione</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Per continuare, seleziona una località dall’elenco delle opzioni disponibili</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Accesso al wallet</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Tieni traccia di saldo e guadagni.&lt;br&gt;Tutto ciò che hai minato in un unico posto</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Notifiche e impostazioni</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Gestisci qui avvisi e preferenze.&lt;br&gt;Imposta una volta, goditi per sempre.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Lo spazio di archiviazione rimasto&lt;br&gt;è mostrato qui</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Cerca i file per nome</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Tieni premuto per le opzioni</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Il tuo saldo stimato</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Il valore delle cripto-attività&lt;br&gt;cambia di continuo</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Le transazioni recenti&lt;br&gt;compaiono qui</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Tocca per creare un altro wallet&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Saldi KELT, cambia wallet&lt;br&gt;attivo</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Passo </translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Nessun dato di connessione</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Connessioni:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>primo:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Aggiorna connessioni</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Nessuna connessione disponibile</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Sono ammesse solo lettere latine</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Galleria</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Continua come</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Più profili condividono queste credenziali. Scegli quello con cui accedere.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Tocca ovunque per chiudere</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Premi Esc per chiudere</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Deposita KELT sul wallet Ostrel</translation>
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
        <translation>Aspetta: la VPN funziona solo finché l’app è aperta. Vuoi uscire e rinunciare anche alla privacy?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Creando un account,
riconosci che</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Sei l’unico responsabile della sicurezza&lt;br&gt;delle tue credenziali di accesso.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>L’azienda non può ripristinare l’accesso al&lt;br&gt;tuo account se perdi queste credenziali.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Tutte le azioni svolte con il tuo account&lt;br&gt;saranno attribuite a te.</translation>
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
        <translation>Frase di recupero copiata</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX copiato</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>La tua frase di recupero</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Questa è la tua frase di recupero unica di 24 parole. È l’unico modo per recuperare l’accesso al profilo. Scrivila e conservala in un luogo sicuro, meglio se offline e al riparo da sguardi.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Frase di recupero</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Frase HEX (cifrata con nome utente e password)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Sono consapevole che, se perdo la mia frase di recupero, perderò per sempre l’accesso al mio profilo e ai miei fondi</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Sono consapevole che non devo mai condividere la mia frase di recupero con nessuno</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Vuoi davvero eliminare questo file?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Inserisci un nome per il wallet</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Il nome del wallet deve essere più corto</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Rinomina wallet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Torna a I miei wallet</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>In attesa dell’accesso alla fotocamera…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Nessuna fotocamera trovata su questo dispositivo.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>L’accesso alla fotocamera è negato. Consentilo nelle impostazioni di sistema per scansionare un codice.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Inquadra un codice QR di pagamento</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Scegli la cartella dei dati di Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Inserisci il percorso completo di una cartella, ad esempio %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Scegli una cartella per i dati di Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Usa questa cartella</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Seleziona una cartella per i dati di Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Ricevuti</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviati</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Ti restano meno di 2 GB di spazio libero.&lt;br&gt;Per ricevere ricompense piene serve più spazio.&lt;br&gt;Altrimenti l’app passerà alla modalità a catena leggera.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Traduzione non disponibile</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Lingua cambiata</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Conferma esportazione</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Conferma la disattivazione della biometria</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Autenticazione biometrica non riuscita. L’impostazione non è stata cambiata</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Così le chiavi vengono rimosse solo da questo dispositivo. Il profilo resta. Inserisci nome utente e password per confermare.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nome utente o password errati</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Impossibile eliminare il profilo</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Vuoi davvero uscire dall’account?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Così vengono rimossi tutti i profili di questo dispositivo e tutti i dati utente, poi l’app si chiude. I profili non esportati non si potranno recuperare.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>App che usano la VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Siti che evitano la VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Esportazione, nome utente, credenziali</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filtri dei contenuti</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Sblocca l’app senza digitare la password</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Mostra il tutorial</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Ripercorri l’app</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Versione, licenze, link</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Menu sviluppatore</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Strumenti di test</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Cartella dei dati</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Dove è salvato il profilo</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Cartella dei dati cambiata. Riavvia Mirelk per applicare la modifica. I dati esistenti non vengono spostati.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Spostato in Account</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Opzioni di accesso</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bentornato</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Crea il tuo profilo</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Come questo dispositivo deve gestire la sessione</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Entra in Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Inserisci i tuoi dati per iniziare</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma la password</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Primo nodo</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP del server: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Ho compreso e accetto la mia responsabilità per la sicurezza dell’account</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Consentire l’accesso automatico la prossima volta?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Usalo solo su un dispositivo di cui ti fidi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Tornare all’accesso?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Hai già un account?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Non hai un account?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crea account</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Ti serve un altro profilo?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>INIZIA A ESPLORARE
LA VERA PRIVACY</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Le VPN tradizionali chiedono fiducia. Noi la rendiamo superflua: niente log, niente server centrali, ogni utente è un nodo.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Decentralizzata e davvero anonima</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Niente log, niente server centrali</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Naviga liberamente, senza restrizioni locali</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Raggiungi qualsiasi sito da ovunque</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privacy tutto in uno</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, archiviazione sicura e messaggi privati</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Nuovo wallet creato</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Cartelle </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>File recenti</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Ehi, scopri i vantaggi dell’archiviazione sicura!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Ciao! Qui puoi conservare i tuoi file personali in sicurezza.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>È un archivio decentralizzato: più sicuro del cloud o di un normale disco rigido.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Quando carichi un file, viene diviso in parti.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Ogni parte viene cifrata e inviata a nodi diversi della rete.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Quando ti serve il file, viene ricomposto da quei frammenti cifrati.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Nessuno tranne te può accedervi. Il file non è mai conservato in un unico posto né per intero sul tuo dispositivo.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Nessuno tranne te sa cosa conservi.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Nemmeno noi possiamo vederne il contenuto. Tutto viene cifrato direttamente sul tuo dispositivo.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Puoi caricare file e creare cartelle senza preoccuparti della sicurezza dei dati.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>È comodo per conservare documenti, file multimediali o qualsiasi informazione riservata.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Tocca «Aggiungi file» o «Crea cartella» e carica ciò che ti serve.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Ciao! Scopri perché Mirelk è meglio di una normale VPN.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Con una normale VPN, il tuo traffico è visibile all’azienda proprietaria del servizio.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Quell’azienda può tracciare o conservare i tuoi dati.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk non ha server centrali.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>La rete è formata dai dispositivi di altri utenti.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Il tuo traffico viene cifrato, diviso in parti e instradato attraverso dispositivi diversi.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Così nessuno può vedere dove vai né ricondurre quell’attività a te.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Inoltre, con Mirelk è tecnicamente impossibile far passare traffico illegale attraverso la tua connessione.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Con le VPN normali, soprattutto quelle gratuite, la tua connessione può essere usata a tua insaputa per scopi altrui.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Buon divertimento, non dimenticare di attivare le notifiche tecniche e restiamo in contatto.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Ciao! Questo è il tuo wallet crypto decentralizzato, non legato a nessun dato personale.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>È questo che lo rende sicuro.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Se usi criptovalute, puoi contare con fiducia su questa soluzione.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>È persino più sicuro di un tipico wallet decentralizzato.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Il nostro wallet funziona su DFS e sulla rete Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Così il tuo indirizzo IP, la tua posizione e altri dati personali non sono legati alle tue transazioni.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Qui puoi conservare, ricevere e inviare token KELT e altre criptovalute.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Ciao! Se vuoi guadagnare, puoi far girare un nodo e sostenere la rete Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Una parte del traffico di rete passerà dal tuo dispositivo.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>In cambio riceverai ricompense in token KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>È simile al mining di Bitcoin, ma senza calcoli complessi né hardware speciale.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Condividi semplicemente le tue risorse e aiuti la rete a essere più veloce e a crescere.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Se vuoi saperne di più su come funzionano i nodi e quanto puoi guadagnare, trovi tutti i dettagli sul nostro blog.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Preparazione di Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Download di Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Ricezione dei dati dalla rete...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>In attesa di connessione...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sezioni</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Verifica dell’integrità di Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generazione dei controlli per Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Download degli attori...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Completamento...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>attori</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Fai clic su &lt;b&gt;OK&lt;/b&gt; per aprire il sito web.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aggiornamento necessario&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Scarica l’ultima versione da </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versioni non compatibili&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>La versione del tuo nodo è più recente di quella supportata dall’altro nodo. Attendi l’aggiornamento del nodo oppure usa una versione precedente del client da </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rete incompatibile&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Scarica il client aggiornato da </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>L’indirizzo del wallet è vuoto.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Errore nel nome della moneta.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>L’importo è vuoto.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>L’indirizzo del wallet non è valido.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Utente %1 non trovato.
Verifica che il nome utente sia corretto e riprova.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Nessun wallet</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>I dati da importare sono vuoti</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Nome utente e password sono vuoti.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Il nome utente o la password inseriti non sono corretti. Riprova.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>I dati JSON sono vuoti</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Importazione non riuscita: accesso al file</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Importazione non riuscita: contenuto del file</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Importazione non riuscita: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profilo importato correttamente!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Esportazione non riuscita: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Esportazione non riuscita: percorso del file</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Esportazione non riuscita: accesso al file</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Esportazione non riuscita: scrittura del file</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profilo salvato in un file!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Nessun filtro selezionato</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Download in corso… %1 di %2 liste su disco</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Nessun log trovato</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Spazio libero insufficiente</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Apri un file</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Questa cartella è vuota</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NUOVO</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Tocca qui</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Fai clic qui</translation>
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
        <translation>20 maggio, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Wallet</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Una segnalazione contiene al massimo %1 immagini</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Segnalazione di bug inviata! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Errore: impossibile salvare l’immagine modificata</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Inserisci il tuo token API di Tracker per inviare segnalazioni di bug.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Il bug tracker non è configurato</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Ottieni il token su</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Segnalazione di bug</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Descrizione (facoltativa)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Il bug tracker non è configurato</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Una segnalazione contiene al massimo %1 immagini</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Un’immagine supera %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Risposta imprevista del server: nessun ID del ticket</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Transazioni recenti</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Nessuna transazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Ricompensa di mining</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emissione</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Dettagli del trasferimento</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Importo copiato</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Mittente copiato</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Destinatario copiato</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash copiato</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Sezione copiata</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Data copiata</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Ricompensa di mining</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emissione</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approvata</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In elaborazione</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Torna a I miei wallet</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transazione riuscita!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Transazione non riuscita!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;alla versione &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>oppure scarica da</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Aggiorna l’app</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Il nome pubblico deve avere più di 5 caratteri</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Il nome pubblico deve avere meno di 30 caratteri</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Il nome pubblico non può iniziare con una cifra</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Il nome pubblico può contenere solo lettere, numeri, trattino basso e punto</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Il nome pubblico non può iniziare o finire con trattino basso o punto</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Il nome pubblico non può contenere trattini bassi o punti consecutivi</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Il nome pubblico deve contenere almeno 2 lettere</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Il nome pubblico non può sembrare un nome di dominio</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Il nome pubblico contiene parole vietate</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Il nome pubblico non può contenere nomi ufficiali o di marchi</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Il nome pubblico esiste già</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abcasia</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Isole Åland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americane</translation>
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
        <translation>Antigua e Barbuda</translation>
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
        <translation>Azerbaigian</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Azzorre</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrein</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Isole Baleari</translation>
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
        <translation>Paesi Baschi</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorussia</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgio</translation>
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
        <translation>Bonaire, Sint Eustatius e Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia ed Erzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasile</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Columbia Britannica</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorio britannico dell’Oceano Indiano</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Isole Vergini britanniche</translation>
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
        <translation>Cambogia</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>Isole Canarie</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Capo Verde</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Capo Verde</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Isole Cayman</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Repubblica Centrafricana</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Ciad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Cile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Isole Cocos</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Isola Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comore</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Isole Cook</translation>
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
        <translation>Croazia</translation>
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
        <translation>Cipro</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Cechia</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Repubblica Ceca</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Repubblica Democratica del Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Repubblica Democratica del Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Gibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Repubblica Dominicana</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Timor Est</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Est</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egitto</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Inghilterra</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Equatoriale</translation>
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
        <translation>Unione europea</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Isole Falkland</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Isole Fær Øer</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Figi</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinesia francese</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Isole Galápagos</translation>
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
        <translation>Germania</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibilterra</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenlandia</translation>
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
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islanda</translation>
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
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Isola di Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israele</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Costa d’Avorio</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Giamaica</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Giordania</translation>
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
        <translation>Kosovo</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libano</translation>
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
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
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
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldive</translation>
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
        <translation>Isole Marshall</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Isola Marshall</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinica</translation>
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
        <translation>Messico</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavia</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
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
        <translation>Marocco</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambico</translation>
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
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nuova Zelanda</translation>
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
        <translation>Isola Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corea del Nord</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Cipro del Nord</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Isole Marianne Settentrionali</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Isole Marianne Settentrionali</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Isole Orcadi</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Ossezia</translation>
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
        <translation>Territori palestinesi</translation>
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
        <translation>Papua Nuova Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perù</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippine</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Isole Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Rico</translation>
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
        <translation>Macedonia del Nord</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Repubblica di Macedonia</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Repubblica del Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russia</translation>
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
        <translation>Sahara Occidentale</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Repubblica Araba Saharawi Democratica</translation>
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
        <translation>São Tomé e Príncipe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>São Tomé e Príncipe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardegna</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudita</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Scozia</translation>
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
        <translation>Slovacchia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Isole Salomone</translation>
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
        <translation>Sudafrica</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sud</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sud Sudan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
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
        <translation>Santa Lucia</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Santa Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint Vincent e Grenadine</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Saint Vincent e Grenadine</translation>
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
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Siria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tagikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailandia</translation>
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
        <translation>Trinidad e Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turchia</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Isole Turks e Caicos</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Isole Turks e Caicos</translation>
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
        <translation>Ucraina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emirati Arabi Uniti</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Nazioni Unite</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stati Uniti</translation>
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
        <translation>Vaticano</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Città del Vaticano</translation>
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
        <translation>Isole Vergini americane</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Isole Vergini</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Galles</translation>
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
        <translation>Antartide</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Isola di Natale</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guyana francese</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Terre australi francesi</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadalupa</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nuova Caledonia</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Saint-Martin</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre e Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis e Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sant’Elena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Georgia del Sud e Sandwich Australi</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts e Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard e Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Isole minori esterne degli Stati Uniti</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>La connessione è nella fase finale. Non può più essere interrotta.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Non è ancora offerta nessuna località. Riprova tra poco.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodi</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nodo</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Scopri la sicurezza avanzata di Mirelk in 40 secondi!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Le app disattivate qui passano fuori dalla VPN: il tuo provider può vederne il traffico. Vale dalla prossima connessione</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Cerca app</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Tutte tramite VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Tutte dirette</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Tramite VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Escluse</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Inserisci l’indirizzo di un sito, ad es. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Questi siti passano fuori dalla VPN, quindi il tuo provider può vederli. Sottodomini inclusi. Alcuni browser possono comunque inviare un sito tramite la VPN. Vale dalla prossima connessione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>non applicato</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Non configurato</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n attivo</numerusform>
            <numerusform>%n attivi</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Impostazioni VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Server aggiuntivi nascondono il tuo IP reale al nodo di uscita. Più lento, più privato</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Quale server risolve gli indirizzi dei siti</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtri dei contenuti</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Pubblicità, malware, gioco d’azzardo, siti per adulti</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>App che usano la VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Siti che evitano la VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Ottimizzazione dell’archivio...&lt;br&gt;Attendere...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>La modalità sicura è attiva.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>La transazione </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> è stata approvata.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> non è stata approvata.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transazione inviata per l’approvazione.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, abbiamo una guida al wallet per te.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Scopri di più sul mining.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Nessun peer connesso: i saldi attendono la rete.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>La catena è in sincronizzazione: i saldi seguiranno.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Ferma il mining</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Avvia il mining</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposita</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>INDIRIZZO COPIATO NEGLI APPUNTI</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Rinomina wallet</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>INDIRIZZO COPIATO NEGLI APPUNTI</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Rinomina wallet</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Wallet</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Il nome del portafoglio non è stato salvato: la rete non è ancora raggiunta.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Hai ricevuto %1 KELT come ricompense di mining</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Hai ricevuto %1 KELT coniati</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Hai ricevuto %1 KELT dall’utente %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Hai inviato %1 KELT all’utente %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Hai ricevuto %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>INIZIA A ESPLORARE
LA VERA PRIVACY</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Le VPN tradizionali chiedono fiducia. Noi la rendiamo superflua: niente log, niente server centrali, ogni utente è un nodo.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Decentralizzata e davvero anonima</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Niente log, niente server centrali</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Naviga liberamente, senza restrizioni locali</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Raggiungi qualsiasi sito da ovunque</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privacy tutto in uno</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, archiviazione sicura e messaggi privati</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Ho già un profilo</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Torna a I miei wallet</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Stai cercando di inviare fondi allo stesso wallet</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Conferma pagamento</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Preleva verso</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Non è un indirizzo di wallet</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Importo ricevuto</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Commissione di rete</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Sincronizzazione del wallet in corso: potrai inviare appena il saldo sarà aggiornato</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Scegli il portafoglio da cui inviare</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Inserisci un importo che il portafoglio possiede</translation>
    </message>
</context>
</TS>
