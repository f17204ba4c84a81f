<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Powered by Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Nutzername erfolgreich entfernt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Nutzername erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Nutzernamen ändern</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Dieser Name ist öffentlich: Andere finden Sie darunter, und er ist im ganzen Netzwerk eindeutig. Sie können ihn später ändern.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 bis 30 Zeichen · lateinische Buchstaben, Ziffern, Punkt und Unterstrich · mindestens zwei Buchstaben · darf nicht mit Ziffer, Punkt oder Unterstrich beginnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Datei hochladen</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Datei hochladen</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>Die Werbe-ID ist leer (Debug-Build, noch nicht abgerufen oder vom Nutzer eingeschränkt)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>Die AppsFlyer-ID ist leer (Debug-Build oder SDK nicht gestartet)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Noch keine Zuordnung (Debug-Build, oder das SDK hat sie noch nicht gemeldet)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Alle Daten in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Keine AIO-Daten</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Werbe-ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>AppsFlyer-ID</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Installationsquelle</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>AIO-Konversionen</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Zurück zu meinem Wallet</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Geschätztes Guthaben</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Aktuelles Guthaben</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Mining ist aktiv</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Mining beenden</translation>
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
        <translation>Wird bei der automatischen Anmeldung und vor dem Export des Profils abgefragt</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Dies schützt die bereits auf diesem Gerät gespeicherte Sitzung: Die App fragt nach Fingerabdruck oder Gesicht, bevor sie Sie automatisch anmeldet und bevor sie eine Kopie Ihres Profils herausgibt.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Es ersetzt Ihr Passwort nicht und verschlüsselt selbst nichts – die manuelle Anmeldung funktioniert weiterhin wie bisher.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>belegt von</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Benutzername</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Schnellverbindung</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Werbeblocker aktiv</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Verbindung nicht möglich: Der Tarvel-VPN-Dienst läuft nicht.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN getrennt. Der VPN-Dienst wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Der lokale Filter konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>Die VPN-Verbindung wurde unterbrochen: ihre Kette erreicht das Internet nicht mehr.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>Die VPN-Verbindung wurde unterbrochen: Der VPN-Dienst wurde beendet.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>Die VPN-Verbindung wurde unterbrochen: kein Internet über ihre Kette.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>Die VPN-Verbindung wurde beendet: zu lange wurde kein Datenverkehr übertragen.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Die VPN-Verbindung konnte nicht wiederhergestellt werden: kein Internet über ihre Kette.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Ihr Datenverkehr bleibt gesperrt, bis Sie sich erneut verbinden oder trennen.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Ihr Datenverkehr ist nicht geschützt, bis Sie sich erneut verbinden.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>VERBINDUNG WIRD AUFGEBAUT</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN VERBUNDEN</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NICHT VERBUNDEN</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Werbung blockieren</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Blendet die meiste Werbung in Apps und auf Websites aus</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite stoppt die großen Werbenetzwerke, auch das von Google. Pro blockiert zusätzlich die vielen kleinen Anbieter sowie Tracker und versteckte Analysedienste</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Malware &amp; Phishing blockieren</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Schützt Sie vor Betrugs- und Virenseiten, die Passwörter und Geld stehlen</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite deckt seit Langem bekannte Bedrohungen ab. Pro wird täglich aktualisiert und erkennt neue Betrugsseiten, bevor sie sich verbreiten</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Glücksspiel blockieren</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Blockiert Casino- und Wettseiten</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Seiten für Erwachsene blockieren</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Blendet Websites für Erwachsene aus. Praktisch für Familiengeräte</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite deckt die bekannten Seiten ab. Pro erkennt auch die Spiegelseiten und die vielen kleinen Seiten, die Lite übersieht</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Blockiert unerwünschte Inhalte in jeder App, solange das VPN verbunden ist. Lite-Listen wirken sofort und unbemerkt; Pro-Listen blockieren weit mehr und verlängern den Verbindungsaufbau etwas</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Änderungen gelten nach dem erneuten Verbinden</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Pro-Listen enthalten Hunderttausende Domains – die Verbindung dauert etwas länger und die App braucht mehr Ressourcen</translation>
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
        <translation>Wenn eine Seite nicht mehr funktioniert, stellen Sie ihren Filter auf Lite zurück</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Zufällige Verbindung</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>beliebig verfügbar</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>node</source>
        <translation>Knoten</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Unbenannter Ordner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Dieser Token-Name oder dieses Symbol ist reserviert</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Dieser Token-Name oder dieses Symbol ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Token-Name festlegen</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Token-Symbol festlegen</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Token-Anzahl festlegen</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Verwaltende Adresse</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Farbe erzeugen</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Token erzeugen</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Das Wallet konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Neues Wallet erstellen</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Wallet-Name</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Wallet-Münze</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Aktueller Benutzername oder aktuelles Passwort ist falsch</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Benutzername und Passwort geändert</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Benutzername und Passwort</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Diese werden nirgends gespeichert: Sie sind der Schlüssel, mit dem Ihr Profil verschlüsselt ist. Eine Änderung verschlüsselt es auf diesem Gerät neu.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Aktueller Benutzername</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Neuer Benutzername</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Ihr exportierter HEX ändert sich</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Exportieren Sie ihn nach der Änderung erneut. Ihre Seed-Phrase bleibt gleich.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Möchten Sie diesen Ordner wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Profil trennen</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Dadurch wird das Profil nur von diesem Gerät entfernt. Das Profil selbst wird nicht gelöscht: Es lebt im Netzwerk, und Sie können sich mit Ihrer Seed-Phrase, Datei oder Ihrem HEX auf jedem Gerät wieder anmelden.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Bereits im Netzwerk veröffentlichte Einträge bleiben dort – ein verteiltes Hauptbuch hat keinen Eigentümer, der sie zurückziehen könnte.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Bewahren Sie Ihre Seed-Phrase, Datei oder Ihren HEX auf: Mit dieser Kopie melden Sie sich wieder an. Ohne sie gibt es keinen Weg zurück in dieses Profil.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Auf diesem Gerät trennen</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Zurück zu Meine Wallets</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESSE IN DIE ZWISCHENABLAGE KOPIERT</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Das Bild konnte nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Im Vollbild anzeigen</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Betrag anfordern (optional)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Einzahlungsadresse</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Adresse teilen</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Das Bild der Adresse ist bereit.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>BILD IN DIE ZWISCHENABLAGE KOPIERT</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Entwicklermenü</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Schalter und Ansichten zum Testen. Sie ändern das Verhalten der App – lassen Sie sie in Ruhe, wenn Sie nicht wissen, was sie tun.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker aktivieren</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Absturz- und Fehlerberichte an den Issue-Tracker senden</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Peers, mit denen dieser Knoten gerade kommuniziert</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Das Protokoll des aktuellen Laufs in der App lesen</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Protokolle exportieren</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Einen Lauf wählen und seine Protokolldatei teilen</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Woher diese Installation laut Meldung stammt</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Inhaltsfilter</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Welche Sperrlisten den Tunnel erreicht haben und wann</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Profile und alle Nutzerdaten entfernen</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Löscht alle Profile auf diesem Gerät und schließt die App</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Entwicklermenü</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker aktivieren</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Protokolle exportieren</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Warte auf Netzwerkverbindung</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Die Datei konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Noch kein Peer. Die Seite „Standorte“ sagt, wie Sie einem Netzwerk beitreten.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Ungültiger Exportpfad</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Nicht genug freier Speicher zum Exportieren der Datei</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Die Datei konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Die Datei ist unter diesem Pfad bereits vorhanden</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Datei exportiert</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Ungültiger Eigentümer</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Der Ordner konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Übergeordneter Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Das übergeordnete Element ist kein Ordner</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Ungültiger Ordnername</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Der Ordner konnte nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Geben Sie eine DNS-Adresse ein</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Dieser DNS-Server antwortet nicht</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Eigener DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>DNS-Adresse, z. B.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Der DNS-Server übersetzt Seitennamen in Adressen. Die Anfragen bleiben im Tunnel; filternde Server blockieren zudem Malware oder Inhalte für Erwachsene in jeder App</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Ihr eigener Server</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Standard – keine Einrichtung nötig</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Datei zum Hochladen hier ablegen</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Ihr Ordner ist leer</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Ihr Speicher ist leer</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>fügen Sie Ihre erste Datei hinzu</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Ihre IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Wiederherstellungsphrase kopiert</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX kopiert</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profil exportiert.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Wählen Sie einen Ordner für die Profildatei</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Hier speichern</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Als Datei exportieren</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Als HEX exportieren</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Als Phrase exportieren</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Eine verschlüsselte Datei. Wer sie und Ihre Zugangsdaten besitzt, kann sich als Sie anmelden.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Eine Zeile, verschlüsselt mit Ihrem aktuellen Benutzernamen und Passwort. Ändern Sie eines davon, funktioniert diese Zeile nicht mehr.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 Wörter in der richtigen Reihenfolge. Sie stellen das Profil allein wieder her, unabhängig vom Passwort.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>An Ihren aktuellen Benutzernamen und Ihr Passwort gebunden.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Mir ist bewusst, dass meine Wallet-Daten sicher mit meinem Benutzernamen und Passwort verschlüsselt werden.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Mir ist bewusst, dass ich bei Verlust meiner Wiederherstellungsdatei dauerhaft den Zugriff auf mein Wallet und mein Guthaben verliere.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Mir ist bewusst, dass ich bei Verlust meiner Wiederherstellungs-%1 dauerhaft den Zugriff auf mein Wallet und mein Guthaben verliere.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Mir ist bewusst, dass ich meine Wiederherstellungs-%1 niemals weitergeben darf</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Wiederherstellungs-%1 kopieren</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Phrase</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Mit einer Kopie Ihres Profils kann sich jeder, der sie besitzt, als Sie anmelden. Bewahren Sie sie dort auf, wo nur Sie Zugriff haben.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Als Datei</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Eine verschlüsselte .profile-Datei, die Sie sicher aufbewahren</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Als Phrase</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 Wörter zum Aufschreiben. Bleibt bei einer Passwortänderung gültig</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Als HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Eine Zeile, gebunden an Ihren aktuellen Benutzernamen und Ihr Passwort</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Export bestätigen</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Damit Sie Ihr Wallet sicher nutzen und leichter wiederherstellen können, exportieren Sie Ihr Profil und bewahren Sie es an einem sicheren Ort auf:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Profil exportieren …</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Überspringen&gt;</translation>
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
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Eine Kopie sichern, aus der sich dieses Profil wiederherstellen lässt</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nutzername</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Der öffentliche Name, unter dem andere Sie finden</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Benutzername und Passwort</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Das Paar ändern, mit dem Ihr Profil verschlüsselt ist</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Auf diesem Gerät abmelden, das Profil bleibt</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Profil trennen</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Seine Schlüssel nur von diesem Gerät entfernen</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Datei verschlüsselt</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Datei entschlüsselt</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Geheimhaltungsvereinbarung 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20. Mai, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Nicht genug freier Speicher zum Hochladen der Datei</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Name bereits vorhanden</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>noch nichts heruntergeladen</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>aktualisiert %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>noch nicht heruntergeladen</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>heruntergeladen %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>geprüft %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Inhaltsfilter</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Listen auf dem Datenträger</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Eingerichtete Listen</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Keine Filter aktiviert</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Ordner erstellt: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Ordner gelöscht</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Als Phrase exportieren</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Als HEX exportieren</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Als Datei exportieren</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Datenverkehr gesperrt: Die VPN-Verbindung wurde unterbrochen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Mining-Belohnungen ausblenden</translation>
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
        <translation>Profildatei</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Seed-Phrase</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Phrase kann nicht geprüft werden</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Falscher HEX, Benutzername oder falsches Passwort</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Falsche Phrase</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Profil wiederherstellen</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Zugangsdaten festlegen</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Wählen Sie, wie Sie Ihr Profil gesichert haben</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Dies sind neue Zugangsdaten für dieses Gerät</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Geben Sie Benutzername und Passwort dieser Datei ein</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Fügen Sie den HEX ein, den Sie aus diesem Profil exportiert haben</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Wählen Sie die exportierte .profile-Datei</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Geben Sie alle 24 Wörter in der richtigen Reihenfolge ein</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 Wörter, die Sie notiert haben</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Der exportierte Text, gesichert mit Ihrem Benutzernamen und Passwort</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Eine aus der App exportierte .profile-Datei</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 von 24 Wörtern</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>HEX eingeben</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Profildatei für den Import wählen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Datei wählen …</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Profil wiederherstellen</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Schlüssel lesen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Schlüssel schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Schlüssel löschen fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Nicht genug Speicher verfügbar.
Nur der Light-Modus kann aktiviert werden</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Änderungen werden nach einem Neustart wirksam</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Light Chain</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Verfügbarer Speicher</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Speicher wird geladen …</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Lokaler Werbeblocker</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Werbeblocker Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Lokales Filtern ist nicht eingerichtet: Es gibt keine Filterlisten zum Laden.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>lokal, Ihr Standort</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>nicht eingerichtet</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Region für die Verbindung wählen</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>lokal, Ihr Standort</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Region für die Verbindung wählen</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Wählen Sie ein Land, und wir verbinden Sie mit seinen Servern</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Noch bietet kein VPN-Knoten ein Land an.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Region für die Verbindung wählen</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Noch bietet kein VPN-Knoten ein Land an.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Protokolle exportieren</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Tippen Sie auf eine Datei, um sie zu teilen</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Keine Protokolle gefunden</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>neueste</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Diese Suche dauert zu lange</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Ältere Zeilen wurden aus dieser Ansicht entfernt; die Protokolldatei enthält sie weiterhin.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Protokolle durchsuchen …</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Protokoll: Text kopiert.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Protokoll: Funktion kopiert.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>öffentlich</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Falsche E-Mail oder falsches Passwort</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Die eingegebene E-Mail oder das Passwort ist falsch. Bitte prüfen Sie Ihre Zugangsdaten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Keine Profile gefunden</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Es wurden keine passenden Profile gefunden.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Anmeldung bestätigen</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Beim nächsten Mal automatisch anmelden?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Dateien werden umgewandelt …</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Wenn Sie diese Option aktivieren, merkt sich die App Ihre Zugangsdaten und meldet Sie beim nächsten Öffnen automatisch an.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Verwenden Sie dies nur auf einem privaten, vertrauenswürdigen Gerät.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Anmeldefehler</translation>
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
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Biometrie verwenden</translation>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Fehlerberichte sind pausiert, solange Wiederherstellungswörter oder ein Schlüssel angezeigt werden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Der Zugriff auf die benötigten Berechtigungen wurde nicht gewährt.&lt;br&gt;
            Die Anwendung kann nicht fortfahren und wird geschlossen.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>VPN weiterlaufen lassen</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android kann das VPN im Hintergrund beenden, um Akku zu sparen. Erlauben Sie Mirelk, ohne Einschränkungen zu laufen, damit Ihre Verbindung bestehen bleibt</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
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
        <translation>Standorte</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk läuft bereits.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Es darf immer nur eine Instanz der Anwendung laufen.</translation>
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
        <translation>Nicht genug Speicher verfügbar.
Nur der Light-Modus kann aktiviert werden</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Dadurch wird die vollständige Chain heruntergeladen. Möchten Sie mit dem Mining beginnen?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Dadurch werden die heruntergeladenen Chain-Daten gelöscht. Möchten Sie das Mining wirklich beenden?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Download der vollständigen Chain gestartet</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Mining beendet</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Kontrollen für Veltrine werden erzeugt …</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Netzwerk aktiv</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Verbindung zum Netzwerk wird hergestellt …</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netzwerk </translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Meine Wallets</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Neues Wallet hinzufügen</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Kein Name</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Noch kein Peer. Um einem Netzwerk beizutreten, starten Sie Mirelk mit der Adresse eines Knotens:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Synchronisierung mit dem Netzwerk…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Eingezahlt</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Auszahlen</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Mining-Belohnung</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Sie haben keine Benachrichtigungen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESSE IN DIE ZWISCHENABLAGE KOPIERT</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Einzahlungs-Wallet</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Spot-Wallet</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>VPN-Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Der Tarnmodus wurde </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Tippen Sie, um sich&lt;br&gt;sicher mit dem VPN zu verbinden</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Schützen Sie Ihre Daten mit einem Klick</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Prüfen Sie, ob Sie sicher verbunden sind&lt;br&gt;oder nicht. Behalten Sie Ihren VPN-Schutz im Blick</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Standortwahl&lt;br&gt;&amp; Verbindungsinfo</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Wählen Sie zum Fortfahren einen Standort aus der Liste der verfügbaren Optionen</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Wallet-Zugang</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Behalten Sie Guthaben und Erträge im Blick.&lt;br&gt;Alles, was Sie gemint haben, an einem Ort</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Benachrichtigungen &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Verwalten Sie hier Hinweise und Einstellungen.&lt;br&gt;Einmal einrichten, dauerhaft genießen.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Ihr verbleibender Speicherplatz&lt;br&gt;wird hier angezeigt</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Dateien nach Namen suchen</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Gedrückt halten für Optionen</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Ihr geschätztes Guthaben</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Der Wert von Krypto-Assets&lt;br&gt;ändert sich laufend</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Ihre letzten Transaktionen&lt;br&gt;erscheinen hier</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Tippen, um ein weiteres Wallet zu erstellen&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>KELT-Guthaben, aktives&lt;br&gt;Wallet wechseln</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Schritt </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Keine Verbindungsdaten</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Verbindungen:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>erster:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Verbindungen aktualisieren</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Keine Verbindungen verfügbar</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Nur lateinische Buchstaben sind erlaubt</translation>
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
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Weiter als</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Mehrere Profile nutzen diese Zugangsdaten. Wählen Sie das Profil für die Anmeldung.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Zum Schließen irgendwo tippen</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Zum Schließen Esc drücken</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>KELT auf das Ostrel-Wallet einzahlen</translation>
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
        <translation>Moment – das VPN läuft nur, solange die App geöffnet ist. Beenden und damit auch Ihre Privatsphäre aufgeben?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Mit dem Erstellen eines Kontos
bestätigen Sie, dass</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Sie allein für die Sicherheit&lt;br&gt;Ihrer Zugangsdaten verantwortlich sind.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>das Unternehmen den Zugang zu Ihrem Konto&lt;br&gt;nicht wiederherstellen kann, wenn diese Daten verloren gehen.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>alle mit Ihrem Konto ausgeführten Aktionen&lt;br&gt;Ihnen zugerechnet werden.</translation>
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
        <translation>Wiederherstellungsphrase kopiert</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX kopiert</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Ihre Wiederherstellungsphrase</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Dies ist Ihre einzigartige Wiederherstellungsphrase aus 24 Wörtern. Nur mit ihr können Sie den Zugang zu Ihrem Profil wiederherstellen. Schreiben Sie sie auf und bewahren Sie sie an einem sicheren Ort auf – am besten offline und nicht sichtbar.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Wiederherstellungsphrase</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX-Phrase (mit Benutzername und Passwort verschlüsselt)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Mir ist bewusst, dass ich bei Verlust meiner Wiederherstellungsphrase dauerhaft den Zugang zu meinem Profil und meinem Guthaben verliere</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Mir ist bewusst, dass ich meine Wiederherstellungsphrase niemals weitergeben darf</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Möchten Sie diese Datei wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Geben Sie einen Wallet-Namen ein</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Der Wallet-Name muss kürzer sein</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Wallet umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Zurück zu Meine Wallets</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Warte auf Kamerazugriff …</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Auf diesem Gerät wurde keine Kamera gefunden.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Der Kamerazugriff wurde verweigert. Erlauben Sie ihn in den Systemeinstellungen, um einen Code zu scannen.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Richten Sie die Kamera auf einen Zahlungs-QR-Code</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Mirelk-Datenordner wählen</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Geben Sie einen vollständigen Ordnerpfad ein, zum Beispiel %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Wählen Sie einen Ordner für die Mirelk-Daten</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Bitte wählen Sie einen Ordner für die Tarvel-Daten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Es sind weniger als 2 GB Speicher frei.&lt;br&gt;Für volle Belohnungen wird mehr Speicher benötigt.&lt;br&gt;Andernfalls wechselt die App in den Light-Chain-Modus.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Übersetzung nicht verfügbar</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Export bestätigen</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Deaktivieren der Biometrie bestätigen</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Die biometrische Authentifizierung ist fehlgeschlagen. Die Einstellung wurde nicht geändert</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Dadurch werden die Schlüssel nur von diesem Gerät entfernt. Das Profil selbst bleibt bestehen. Geben Sie zur Bestätigung Benutzername und Passwort ein.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Benutzername oder Passwort ist falsch</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Das Profil konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Dadurch werden alle Profile auf diesem Gerät und alle Nutzerdaten entfernt, dann wird die App geschlossen. Nicht exportierte Profile lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Alles entfernen</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Apps über VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Seiten am VPN vorbei</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Export, Benutzername, Zugangsdaten</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-Hop, DNS, Inhaltsfilter</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Die App ohne Passworteingabe entsperren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Einführung zeigen</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Die App noch einmal kennenlernen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Version, Lizenzen, Links</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Entwicklermenü</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Werkzeuge zum Testen</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Wo das Profil gespeichert ist</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Datenordner geändert. Starten Sie Mirelk neu, um ihn zu verwenden. Vorhandene Daten werden nicht verschoben.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Nach „Konto“ verschoben</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Anmeldeoptionen</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Profil erstellen</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Wie dieses Gerät mit Ihrer Sitzung umgehen soll</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Willkommen bei Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Geben Sie Ihre Daten ein, um zu beginnen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Erster Knoten</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>Server-IP: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Ich verstehe und übernehme die Verantwortung für die Sicherheit meines Kontos</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Beim nächsten Mal automatisch anmelden?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Nur auf einem vertrauenswürdigen Gerät verwenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Zurück zur Anmeldung?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Sie haben bereits ein Konto?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Sie haben noch kein Konto?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Ein weiteres Profil?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ENTDECKEN SIE
ECHTE PRIVATSPHÄRE</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Herkömmliche VPNs verlangen Vertrauen. Wir machen es überflüssig – keine Protokolle, keine zentralen Server, jeder Nutzer ist ein Knoten.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Dezentral &amp; wirklich anonym</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Keine Protokolle, keine zentralen Server</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Frei surfen, ohne lokale Beschränkungen</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Jede Website von überall erreichen</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privatsphäre aus einer Hand</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, sicherer Speicher und private Nachrichten</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Neues Wallet erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Ordner </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Letzte Dateien</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Hallo! Entdecken Sie die Vorteile des sicheren Speichers!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Hallo! Hier können Sie Ihre persönlichen Dateien sicher aufbewahren.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Das ist dezentraler Speicher – sicherer als ein Cloud-Speicher oder eine normale Festplatte.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Wenn Sie eine Datei hochladen, wird sie in Teile zerlegt.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Jedes Teil wird verschlüsselt und an verschiedene Knoten im Netzwerk gesendet.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Wenn Sie die Datei brauchen, wird sie aus diesen verschlüsselten Fragmenten wieder zusammengesetzt.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Niemand außer Ihnen hat Zugriff darauf. Die Datei liegt nie an einem einzigen Ort und nie vollständig auf Ihrem Gerät.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Niemand außer Ihnen weiß, was Sie speichern.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Selbst wir können den Inhalt nicht sehen. Alles wird direkt auf Ihrem Gerät verschlüsselt.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Sie können Dateien hochladen und Ordner anlegen, ohne sich um die Datensicherheit zu sorgen.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Ideal für Dokumente, Mediendateien und alle sensiblen Informationen.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Tippen Sie einfach auf „Datei hinzufügen“ oder „Ordner erstellen“ und laden Sie hoch, was Sie brauchen.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Hallo! Erfahren Sie, warum Mirelk besser ist als ein normales VPN.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Bei einem normalen VPN ist Ihr Datenverkehr für das Unternehmen sichtbar, dem der Dienst gehört.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Es kann Ihre Daten verfolgen oder speichern.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk hat keine zentralen Server.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Das Netzwerk besteht aus den Geräten anderer Nutzer.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Ihr Datenverkehr wird verschlüsselt, in Teile zerlegt und über verschiedene Geräte geleitet.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>So kann niemand sehen, wohin Sie gehen, oder diese Aktivität mit Ihnen in Verbindung bringen.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Außerdem ist es mit Mirelk technisch unmöglich, illegalen Datenverkehr über Ihre Verbindung zu leiten.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Bei normalen VPNs, besonders kostenlosen, kann Ihre Verbindung ohne Ihr Wissen für fremde Zwecke genutzt werden.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Viel Freude damit! Vergessen Sie nicht, die technischen Benachrichtigungen einzuschalten – wir bleiben in Kontakt.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Hallo! Das ist Ihr dezentrales Krypto-Wallet, das mit keinen persönlichen Daten verknüpft ist.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Genau das macht es sicher.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Wenn Sie Kryptowährungen nutzen, können Sie sich auf diese Lösung verlassen.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Es ist sogar sicherer als ein typisches dezentrales Wallet.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Unser Wallet läuft auf DFS und dem Ostrel-Netzwerk.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>So sind Ihre IP-Adresse, Ihr Standort und andere persönliche Daten nicht mit Ihren Transaktionen verknüpft.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Hier können Sie KELT-Token und andere Kryptowährungen aufbewahren, empfangen und senden.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Hallo! Wenn Sie etwas verdienen möchten, können Sie einen Knoten betreiben und das Ostrel-Netzwerk unterstützen.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Ein Teil des Netzwerkverkehrs läuft dann über Ihr Gerät.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Dafür erhalten Sie Belohnungen in KELT-Token.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Es ähnelt dem Bitcoin-Mining, aber ohne komplizierte Berechnungen oder spezielle Hardware.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Sie teilen einfach Ihre Ressourcen und helfen dem Netzwerk, schneller zu laufen und zu wachsen.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Wenn Sie mehr darüber erfahren möchten, wie die Knoten arbeiten und wie viel Sie verdienen können, finden Sie alle Details in unserem Blog.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Veltrine wird vorbereitet …</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Veltrine wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Daten werden aus dem Netzwerk empfangen …</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Warte auf Verbindung …</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Die Integrität von Veltrine wird geprüft …</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Kontrollen für Veltrine werden erzeugt …</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Akteure werden heruntergeladen …</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Wird abgeschlossen …</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>Akteure</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Klicken Sie auf &lt;b&gt;OK&lt;/b&gt;, um die Website zu öffnen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktualisierung erforderlich&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Bitte laden Sie die neueste Version herunter von </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versionskonflikt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Ihre Knotenversion ist neuer, als der andere Knoten unterstützt. Bitte warten Sie, bis der Knoten aktualisiert ist, oder verwenden Sie eine ältere Client-Version von </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Netzwerk nicht kompatibel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Bitte laden Sie den aktualisierten Client herunter von </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Die Wallet-Adresse ist leer.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Fehler im Münznamen.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Der Betrag ist leer.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Die Wallet-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Nutzer %1 nicht gefunden.
Prüfen Sie, ob der Nutzername stimmt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Kein Wallet</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Die Importdaten sind leer</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Benutzername und Passwort sind leer.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Der eingegebene Benutzername oder das Passwort ist falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Die JSON-Daten sind leer</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Import fehlgeschlagen: Dateizugriff</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Import fehlgeschlagen: Dateiinhalt</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Import fehlgeschlagen: Base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profil erfolgreich importiert!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Export fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Export fehlgeschlagen: Dateipfad</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Export fehlgeschlagen: Dateizugriff</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Export fehlgeschlagen: Schreiben der Datei</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profil erfolgreich in einer Datei gespeichert!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Keine Filter ausgewählt</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Wird heruntergeladen … %1 von %2 Listen auf dem Datenträger</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Keine Protokolle gefunden</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Nicht genug freier Speicher</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Dieser Ordner ist leer</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Hier tippen</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken</translation>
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
        <translation>20. Mai, 14:44</translation>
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
        <translation>Ein Bericht enthält höchstens %1 Bilder</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Fehlerbericht gesendet! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Fehler: Das bearbeitete Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Geben Sie Ihr Tracker-API-Token ein, um Fehlerberichte zu senden.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Der Bug-Tracker ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Ihr Token erhalten Sie unter</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Beschreibung (optional)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Der Bug-Tracker ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Ein Bericht enthält höchstens %1 Bilder</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Ein Bild ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Unerwartete Serverantwort: keine Issue-ID</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Letzte Transaktionen</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Keine Transaktionen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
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
        <translation>Mining-Belohnung</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Minting</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Überweisungsdetails</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Betrag kopiert</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Absender kopiert</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Empfänger kopiert</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash kopiert</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Abschnitt kopiert</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Datum kopiert</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Mining-Belohnung</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Minting</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Zurück zu Meine Wallets</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transaktion erfolgreich!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Transaktion fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Aktualisierung erforderlich</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;auf Version &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>oder herunterladen von</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>App aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Der Nutzername muss länger als 5 Zeichen sein</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Der Nutzername muss kürzer als 30 Zeichen sein</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Der Nutzername darf nicht mit einer Ziffer beginnen</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Der Nutzername darf nur Buchstaben, Ziffern, Unterstrich und Punkt enthalten</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Der Nutzername darf nicht mit Unterstrich oder Punkt beginnen oder enden</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Der Nutzername darf keine aufeinanderfolgenden Unterstriche oder Punkte enthalten</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Der Nutzername muss mindestens 2 Buchstaben enthalten</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Der Nutzername darf nicht wie ein Domainname aussehen</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Der Nutzername enthält verbotene Wörter</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Der Nutzername darf keine offiziellen Namen oder Markennamen enthalten</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Dieser Nutzername ist bereits vergeben</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abchasien</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Ålandinseln</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerien</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanisch-Samoa</translation>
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
        <translation>Antigua und Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Aserbaidschan</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Azoren</translation>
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
        <translation>Balearen</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesch</translation>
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
        <translation>Belgien</translation>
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
        <translation>Bolivien</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Sint Eustatius und Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>British Columbia</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britisches Territorium im Indischen Ozean</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Britische Jungferninseln</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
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
        <translation>Kambodscha</translation>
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
        <translation>Kanarische Inseln</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaimaninseln</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Zentralafrikanische Republik</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tschad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kokosinseln</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Kokosinsel</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbien</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookinseln</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Korsika</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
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
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tschechische Republik</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Demokratische Republik Kongo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Demokratische Republik Kongo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dschibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanische Republik</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Timor-Leste</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Osttimor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>England</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Äquatorialguinea</translation>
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
        <translation>Äthiopien</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Europäische Union</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandinseln</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidschi</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Französisch-Polynesien</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabun</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Galápagos-Inseln</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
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
        <translation>Griechenland</translation>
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
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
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
        <translation>Irland</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Isle of Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Elfenbeinküste</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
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
        <translation>Jordanien</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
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
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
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
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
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
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Malediven</translation>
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
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Marshallinsel</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretanien</translation>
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
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldau</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolei</translation>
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
        <translation>Mosambik</translation>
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
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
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
        <translation>Norfolkinsel</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Nordzypern</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nördliche Marianen</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Nördliche Marianen</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Orkneyinseln</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Ossetien</translation>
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
        <translation>Palästinensische Gebiete</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palästina</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Neuguinea</translation>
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
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Pitcairninseln</translation>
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
        <translation>Katar</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>Rapa Nui</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Nordmazedonien</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Republik Mazedonien</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Republik Kongo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russland</translation>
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
        <translation>Westsahara</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Demokratische Arabische Republik Sahara</translation>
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
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardinien</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Schottland</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbien</translation>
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
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonen</translation>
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
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Südsudan</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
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
        <translation>St. Barts</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>St. Lucia</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>St. Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>St. Vincent und die Grenadinen</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>St. Vincent und die Grenadinen</translation>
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
        <translation>Swasiland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrien</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadschikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tansania</translation>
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
        <translation>Transnistrien</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad und Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- und Caicosinseln</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Turks- und Caicosinseln</translation>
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
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Vereinte Nationen</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbekistan</translation>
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
        <translation>Vatikanstadt</translation>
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
        <translation>Amerikanische Jungferninseln</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Jungferninseln</translation>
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
        <translation>Sambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Simbabwe</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Weihnachtsinsel</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Französisch-Guayana</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Französische Süd- und Antarktisgebiete</translation>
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
        <translation>Neukaledonien</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Saint-Martin</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre und Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis und Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Südgeorgien und die Südlichen Sandwichinseln</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>St. Kitts und Nevis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Spitzbergen und Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Kleinere Amerikanische Überseeinseln</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Die Verbindung befindet sich in der letzten Phase. Sie kann jetzt nicht mehr abgebrochen werden.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Noch wird kein Standort angeboten. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Erfahren Sie in 40 Sekunden mehr über die erweiterte Sicherheit von Mirelk!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Hier ausgeschaltete Apps laufen am VPN vorbei – Ihr Anbieter kann ihren Datenverkehr sehen. Gilt nach dem erneuten Verbinden</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps suchen</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Alle über VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Alle direkt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Über VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Umgangen</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Geben Sie eine Seitenadresse ein, z. B. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Diese Seiten laufen am VPN vorbei, daher kann Ihr Anbieter sie sehen. Subdomains eingeschlossen. Manche Browser leiten eine Seite trotzdem über das VPN. Gilt nach dem erneuten Verbinden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>nicht angewendet</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n aktiv</numerusform>
            <numerusform>%n aktiv</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>VPN-Einstellungen</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-Hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Zusätzliche Server verbergen Ihre echte IP vor dem Ausgangsknoten. Langsamer, aber privater</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Welcher Server Seitenadressen auflöst</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Inhaltsfilter</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Werbung, Malware, Glücksspiel, Seiten für Erwachsene</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Apps über VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Seiten am VPN vorbei</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Speicher wird optimiert …&lt;br&gt;Bitte warten …</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Der sichere Modus ist aktiv.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Transaktion </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> bestätigt.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transaktion zur Bestätigung gesendet.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, wir haben einen Wallet-Leitfaden für Sie.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Mehr über Mining erfahren.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Kein Peer verbunden: Die Guthaben warten auf das Netzwerk.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Die Chain wird synchronisiert: Die Guthaben folgen.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Mining beenden</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Mining starten</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Auszahlen</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Einzahlen</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESSE IN DIE ZWISCHENABLAGE KOPIERT</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Wallet umbenennen</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESSE IN DIE ZWISCHENABLAGE KOPIERT</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Wallet umbenennen</translation>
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
        <translation>Der Wallet-Name wurde nicht gespeichert: Das Netzwerk ist noch nicht erreicht.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Sie haben %1 KELT als Mining-Belohnung erhalten</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Sie haben %1 geprägte KELT erhalten</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Sie haben %1 KELT von Benutzer %2 erhalten</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Sie haben %1 KELT an Benutzer %2 gesendet</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Sie haben %1 KELT erhalten</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ENTDECKEN SIE
ECHTE PRIVATSPHÄRE</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Herkömmliche VPNs verlangen Vertrauen. Wir machen es überflüssig – keine Protokolle, keine zentralen Server, jeder Nutzer ist ein Knoten.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Dezentral &amp; wirklich anonym</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Keine Protokolle, keine zentralen Server</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Frei surfen, ohne lokale Beschränkungen</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Jede Website von überall erreichen</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privatsphäre aus einer Hand</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, sicherer Speicher und private Nachrichten</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Ich habe bereits ein Profil</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Zurück zu Meine Wallets</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Sie versuchen, Guthaben an dasselbe Wallet zu senden</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Zahlung bestätigen</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Auszahlen an</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Keine Wallet-Adresse</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Empfangener Betrag</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Netzwerkgebühr</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Wallet wird synchronisiert – Senden ist möglich, sobald das Guthaben aktuell ist</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Wählen Sie die Wallet, von der gesendet wird</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Geben Sie einen Betrag ein, den die Wallet hält</translation>
    </message>
</context>
</TS>
