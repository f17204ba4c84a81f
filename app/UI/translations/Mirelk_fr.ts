<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Propulsé par Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licences tierces</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Nom d’utilisateur supprimé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Nom d’utilisateur enregistré</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Changer de nom d’utilisateur</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Ce nom est public : les autres vous trouvent grâce à lui, et il est unique sur tout le réseau. Vous pourrez le modifier plus tard.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 à 30 caractères · lettres latines, chiffres, point et tiret bas · au moins deux lettres · ne peut pas commencer par un chiffre, un point ou un tiret bas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Téléverser un fichier</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Téléverser un fichier</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>L’identifiant publicitaire est vide (version de débogage, pas encore récupéré ou limité par l’utilisateur)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>L’identifiant AppsFlyer est vide (version de débogage ou SDK non démarré)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Aucune attribution pour l’instant (version de débogage, ou le SDK ne l’a pas encore signalée)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Toutes les données copiées dans le presse-papiers</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Aucune donnée AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Attribution</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Identifiant publicitaire</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>Identifiant AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Source d’installation</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Conversions AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Retour à mon portefeuille</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Solde estimé</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Solde actuel</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Le minage est actif</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Arrêter le minage</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Démarrer le minage</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Demandée lors de la connexion automatique et avant l’export du profil</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Cela protège la session déjà enregistrée sur cet appareil : l’appli demande votre empreinte ou votre visage avant de vous connecter automatiquement et avant de fournir une copie de votre profil.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Cela ne remplace pas votre mot de passe et ne chiffre rien par soi-même : la connexion manuelle fonctionne toujours comme avant.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>utilisé sur</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Connexion rapide</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Blocage des publicités actif</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Connexion impossible : le service Tarvel VPN n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN déconnecté. Le service VPN s’est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Impossible de démarrer le filtre local</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>La connexion VPN a été perdue : sa chaîne n’atteint plus Internet.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>La connexion VPN a été perdue : le service VPN s’est arrêté.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>La connexion VPN a été perdue : pas d’Internet via sa chaîne.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>La connexion VPN s’est terminée : aucun trafic pendant trop longtemps.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>La connexion VPN n’a pas pu être rétablie : pas d’Internet via sa chaîne.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Votre trafic reste bloqué jusqu’à ce que vous vous reconnectiez ou vous déconnectiez.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Votre trafic n’est pas protégé tant que vous ne vous reconnectez pas.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN CONNECTÉ</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NON CONNECTÉ</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Bloquer les publicités</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Masque la plupart des publicités dans les applis et sur les sites web</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite bloque les grandes régies publicitaires, Google compris. Pro ajoute la longue traîne ainsi que les traqueurs et les outils d’analyse cachés</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Bloquer les logiciels malveillants et l’hameçonnage</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Vous protège des sites frauduleux et infectés qui volent mots de passe et argent</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite couvre les menaces connues de longue date. Pro est mis à jour chaque jour et repère les nouveaux sites frauduleux avant qu’ils ne se répandent</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Bloquer les jeux d’argent</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Bloque les sites de casino et de paris</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Bloquer les sites pour adultes</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Masque les sites web pour adultes. Utile sur les appareils familiaux</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite couvre les sites connus. Pro repère aussi les sites miroirs et la longue traîne que Lite laisse passer</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Bloque les contenus indésirables dans toutes les applis tant que le VPN est connecté. Les listes Lite sont instantanées et discrètes ; les listes Pro bloquent bien davantage et rallongent un peu la connexion</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Les modifications s’appliquent après une nouvelle connexion</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Les listes Pro contiennent des centaines de milliers de domaines : la connexion prend un peu plus de temps et l’appli consomme davantage de ressources</translation>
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
        <translation>Si un site ne fonctionne plus, repassez son filtre en Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Connexion aléatoire</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>tout disponible</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nœuds</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nœud</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Dossier sans titre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Ce nom ou symbole de jeton est réservé</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Ce nom ou symbole de jeton n’est pas autorisé</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Définir le nom du jeton</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Définir le symbole du jeton</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Définir le nombre de jetons</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Adresse de contrôle</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Générer une couleur</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Générer le jeton</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Impossible de créer le portefeuille.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Créer un nouveau portefeuille</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nom du portefeuille</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Monnaie du portefeuille</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Identifiant ou mot de passe actuel incorrect</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Identifiant et mot de passe modifiés</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Identifiant et mot de passe</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Ils ne sont stockés nulle part : ils sont la clé qui chiffre votre profil. Les changer le rechiffre sur cet appareil.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Identifiant actuel</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Nouvel identifiant</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Répéter le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Votre HEX exporté va changer</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Exportez-le à nouveau après la modification. Votre phrase secrète reste la même.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Voulez-vous vraiment supprimer ce dossier ?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Dissocier le profil</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Cela retire le profil de cet appareil uniquement. Le profil lui-même n’est pas supprimé : il vit sur le réseau, et vous pouvez vous reconnecter sur n’importe quel appareil avec votre phrase secrète, votre fichier ou votre HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Les données déjà publiées sur le réseau y restent : un registre distribué n’a pas de propriétaire qui pourrait les retirer.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Conservez votre phrase secrète, votre fichier ou votre HEX : c’est grâce à cette copie que vous vous reconnecterez. Sans elle, impossible de revenir dans ce profil.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Dissocier de cet appareil</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Retour à Mes portefeuilles</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESSE COPIÉE DANS LE PRESSE-PAPIERS</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Impossible de préparer l’image</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Afficher en plein écran</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Montant demandé (facultatif)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Adresse de dépôt</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Partager l’adresse</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>L’image de l’adresse est prête.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>IMAGE COPIÉE DANS LE PRESSE-PAPIERS</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Impossible d’enregistrer l’image</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu développeur</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Interrupteurs et écrans destinés aux tests. Ils modifient le comportement de l’appli : n’y touchez pas si vous ne savez pas ce qu’ils font.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Activer le Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Envoyer les rapports de plantage et de bug au gestionnaire de tickets</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Les pairs avec lesquels ce nœud échange en ce moment</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Lire le journal de la session en cours dans l’appli</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exporter les journaux</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Choisir une session et partager son fichier journal</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Attribution</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>La provenance signalée de cette installation</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtres de contenu</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Quelles listes de blocage ont atteint le tunnel, et quand</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Supprimer les profils et toutes les données utilisateur</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Efface tous les profils de cet appareil et ferme l’appli</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu développeur</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Activer le Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exporter les journaux</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>En attente de connexion au réseau</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Impossible de supprimer le fichier</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Aucun pair pour l&apos;instant. La page Lieux indique comment rejoindre un réseau.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Chemin d’export invalide</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Pas assez d’espace libre pour exporter le fichier</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Échec de l’export du fichier</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Le fichier existe déjà à cet emplacement</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Fichier exporté</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Propriétaire invalide</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Dossier parent introuvable</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Le parent n’est pas un dossier</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Nom de dossier invalide</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Impossible de supprimer le dossier</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Saisissez une adresse DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Ce serveur DNS ne répond pas</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>DNS personnalisé</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Adresse DNS, p. ex.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>Le serveur DNS traduit les noms de sites en adresses. Les requêtes restent dans le tunnel ; les serveurs filtrants bloquent aussi les logiciels malveillants ou les contenus pour adultes dans toutes les applis</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Votre propre serveur</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Par défaut — aucune configuration</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Déposez un fichier ici pour le téléverser</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Votre dossier est vide</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Votre stockage est vide</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>ajoutez votre premier fichier</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Votre IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>phrase</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Phrase de récupération copiée</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX copié</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Profil exporté.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Choisissez un dossier pour le fichier de profil</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Enregistrer ici</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Exporter en fichier</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exporter en HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Exporter en phrase</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Un fichier chiffré. Quiconque le possède avec vos identifiants peut se connecter en votre nom.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Une ligne chiffrée avec votre identifiant et votre mot de passe actuels. Changez l’un des deux et cette ligne ne fonctionne plus.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 mots dans l’ordre. Ils restaurent le profil à eux seuls, quel que soit le mot de passe.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Lié à votre identifiant et à votre mot de passe actuels.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Les modifier</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Je comprends que les données de mon portefeuille seront chiffrées de manière sécurisée avec mon identifiant et mon mot de passe.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Je comprends que si je perds mon fichier de récupération, je perdrai définitivement l’accès à mon portefeuille et à mes fonds.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Je comprends que si je perds ma %1 de récupération, je perdrai définitivement l’accès à mon portefeuille et à mes fonds.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Je comprends que je ne dois jamais communiquer ma %1 de récupération à qui que ce soit</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Copier la %1 de récupération</translation>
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
        <translation>Fichier introuvable</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Une copie de votre profil permet à quiconque la détient de se connecter en votre nom. Conservez-la là où vous seul y avez accès.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>En fichier</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Un fichier .profile chiffré à garder en lieu sûr</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>En phrase</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 mots à noter. Résiste à un changement de mot de passe</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>En HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Une ligne liée à votre identifiant et à votre mot de passe actuels</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Confirmer l’export</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Pour utiliser votre portefeuille en toute sécurité et le restaurer plus facilement, exportez votre profil et conservez-le en lieu sûr :</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Exporter le profil…</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Passer&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Enregistrer une copie à partir de laquelle restaurer ce profil</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Le nom public sous lequel les autres vous trouvent</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Identifiant et mot de passe</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Changer le couple qui chiffre votre profil</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Se déconnecter sur cet appareil, le profil est conservé</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Dissocier le profil</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Supprimer ses clés de cet appareil uniquement</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Fichier chiffré</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Fichier déchiffré</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Accord de confidentialité 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 Mo</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 mai, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Pas assez d’espace libre pour téléverser le fichier</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nom déjà utilisé</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>rien de téléchargé pour l’instant</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>mis à jour %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>pas encore téléchargé</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>téléchargé %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>vérifié %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtres de contenu</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Listes sur le disque</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Listes configurées</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Aucun filtre n’est activé</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Forcer la mise à jour</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Dossier créé : </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Dossier supprimé</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Exporter en phrase</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exporter en HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Exporter en fichier</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Trafic bloqué : la connexion VPN a été perdue</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Masquer les récompenses de minage</translation>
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
        <translation>Fichier de profil</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Impossible de valider la phrase</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, identifiant ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Phrase incorrecte</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Restaurer votre profil</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Définir vos identifiants</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Choisissez comment vous avez sauvegardé votre profil</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Ce sont de nouveaux identifiants pour cet appareil</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Saisissez l’identifiant et le mot de passe de ce fichier</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Collez le HEX exporté depuis ce profil</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Choisissez le fichier .profile que vous avez exporté</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Saisissez les 24 mots dans l’ordre</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>Les 24 mots que vous avez notés</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Celui que vous avez exporté, verrouillé par votre identifiant et votre mot de passe</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Un fichier .profile exporté depuis l’appli</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 mots sur 24</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Saisir le HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Choisir le fichier de profil à importer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Restaurer le profil</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Échec de lecture de la clé : %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Échec d’écriture de la clé : %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Échec de suppression de la clé : %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licences tierces</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Espace de stockage insuffisant.
Seul le mode léger peut être activé</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Les modifications prendront effet après un redémarrage</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Chaîne légère</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Stockage disponible</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Chargement du stockage…</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Bloqueur de publicités local</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Blocage des publicités Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Le filtrage local n’est pas configuré : aucune liste de filtres à charger.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>localement, votre position</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>non configuré</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Choisir une région de connexion</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>localement, votre position</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Choisir une région de connexion</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Choisissez un pays et nous vous connecterons à ses serveurs</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Aucun nœud VPN ne propose encore de pays.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Choisir une région de connexion</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Aucun nœud VPN ne propose encore de pays.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Exporter les journaux</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Touchez un fichier pour le partager</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Aucun journal trouvé</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>dernier</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Cette recherche prend trop de temps</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Les lignes les plus anciennes ont été retirées de cette vue ; le fichier journal les conserve.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Rechercher dans les journaux…</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Journal : texte copié.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Journal : fonction copiée.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>public</translation>
    </message>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>E-mail ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>L’e-mail ou le mot de passe saisi est incorrect. Vérifiez vos identifiants et réessayez.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Aucun profil trouvé</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Aucun profil correspondant n’a été trouvé.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Confirmer la connexion</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Autoriser la connexion automatique la prochaine fois ?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Conversion des fichiers en cours…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Si vous activez cette option, l’appli mémorisera vos identifiants et vous connectera automatiquement à la prochaine ouverture.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>À utiliser uniquement sur un appareil privé de confiance.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Erreur de connexion</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Biométrie</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Utiliser la biométrie</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Les rapports de bug sont suspendus tant que des mots de récupération ou une clé sont affichés</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>L’accès aux autorisations nécessaires n’a pas été accordé.&lt;br&gt;
            L’application ne peut pas continuer et va se fermer.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Garder le VPN actif</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android peut arrêter le VPN en arrière-plan pour économiser la batterie. Autorisez Mirelk à fonctionner sans restriction pour garder votre connexion active</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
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
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Portefeuille</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk est déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Une seule instance de l’application est autorisée à la fois.</translation>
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
        <translation>Minage</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Espace de stockage insuffisant.
Seul le mode léger peut être activé</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Cela va télécharger la chaîne complète. Prêt à commencer le minage ?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Cela va supprimer les données de chaîne téléchargées. Voulez-vous vraiment arrêter le minage ?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Téléchargement de la chaîne complète lancé</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Minage arrêté</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Génération des contrôles pour Veltrine…</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Réseau actif</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Connexion au réseau…</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactif</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Mes portefeuilles</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Valeur nette</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Ajouter un portefeuille</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sans nom</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Aucun pair pour l&apos;instant. Pour rejoindre un réseau, lancez Mirelk avec l&apos;adresse d&apos;un nœud :</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Synchronisation avec le réseau…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Déposé</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Récompense de minage</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Vous n’avez aucune notification</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESSE COPIÉE DANS LE PRESSE-PAPIERS</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Portefeuille de dépôt</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Portefeuille spot</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Échec de la connexion VPN</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Le mode furtif a été </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Touchez pour vous connecter&lt;br&gt;en toute sécurité au VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Protégez vos données en un clic</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Vérifiez si vous êtes connecté en toute sécurité&lt;br&gt;ou non. Gardez un œil sur votre protection VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Choix du lieu&lt;br&gt;et infos de connexion</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Pour continuer, choisissez un lieu dans la liste des options disponibles</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Accès au portefeuille</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Suivez votre solde et vos gains.&lt;br&gt;Tout ce que vous avez miné au même endroit</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Notifications et paramètres</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Gérez ici les alertes et les préférences.&lt;br&gt;Réglez-les une fois, profitez-en toujours.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Votre espace de stockage restant&lt;br&gt;s’affiche ici</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Rechercher des fichiers par nom</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Touchez longuement pour voir les options</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Votre solde estimé</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>La valeur des cryptoactifs&lt;br&gt;change en permanence</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Vos transactions récentes&lt;br&gt;apparaissent ici</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Touchez pour créer un autre portefeuille&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Soldes KELT, changer de portefeuille&lt;br&gt;actif</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Étape </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Aucune donnée de connexion</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Connexions :</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>premier :</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Actualisation auto</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Actualiser les connexions</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Aucune connexion disponible</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Seules les lettres latines sont autorisées</translation>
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
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Continuer en tant que</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Plusieurs profils partagent ces identifiants. Choisissez celui avec lequel vous connecter.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Touchez n’importe où pour fermer</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Appuyez sur Échap pour fermer</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Déposer des KELT sur le portefeuille Ostrel</translation>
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
        <translation>Attendez : le VPN ne fonctionne que tant que l’appli est ouverte. Quitter, et votre confidentialité s’en va aussi ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>En créant un compte,
vous reconnaissez que</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Vous êtes seul responsable de la sécurité&lt;br&gt;de vos identifiants de connexion.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>L’entreprise ne peut pas rétablir l’accès à&lt;br&gt;votre compte si ces identifiants sont perdus.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Toutes les actions effectuées avec votre compte&lt;br&gt;vous seront attribuées.</translation>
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
        <translation>Phrase de récupération copiée</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX copié</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Votre phrase de récupération</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Voici votre phrase de récupération unique de 24 mots. C’est le seul moyen de récupérer l’accès à votre profil. Notez-la et conservez-la en lieu sûr, de préférence hors ligne et à l’abri des regards.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Phrase de récupération</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Phrase HEX (chiffrée par l’identifiant et le mot de passe)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Je comprends que si je perds ma phrase de récupération, je perdrai définitivement l’accès à mon profil et à mes fonds</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Je comprends que je ne dois jamais communiquer ma phrase de récupération à qui que ce soit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Voulez-vous vraiment supprimer ce fichier ?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Saisissez un nom de portefeuille</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Le nom du portefeuille doit être plus court</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renommer le portefeuille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Retour à Mes portefeuilles</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>En attente de l’accès à la caméra…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Aucune caméra trouvée sur cet appareil.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>L’accès à la caméra est refusé. Autorisez-le dans les paramètres du système pour scanner un code.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Pointez la caméra vers un QR code de paiement</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Choisir le dossier de données Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Saisissez un chemin de dossier complet, par exemple %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Choisissez un dossier pour les données Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Veuillez choisir un dossier pour les données Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Il vous reste moins de 2 Go d’espace libre.&lt;br&gt;Pour recevoir toutes les récompenses, davantage d’espace est nécessaire.&lt;br&gt;Sinon, l’appli passera en mode chaîne légère.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Traduction non disponible</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Confirmer l’export</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Confirmer la désactivation de la biométrie</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Échec de l’authentification biométrique. Le réglage n’a pas été modifié</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Cela supprime les clés de cet appareil uniquement. Le profil lui-même est conservé. Saisissez votre identifiant et votre mot de passe pour confirmer.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Identifiant ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Impossible de supprimer le profil</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Cela supprime tous les profils de cet appareil et toutes les données utilisateur, puis ferme l’appli. Les profils non exportés ne pourront pas être récupérés.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Applis passant par le VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Sites contournant le VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Export, nom d’utilisateur, identifiants</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filtres de contenu</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Déverrouiller l’appli sans saisir votre mot de passe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Afficher le tutoriel</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Redécouvrir l’appli</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Version, licences, liens</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Menu développeur</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Outils de test</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Dossier de données</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Emplacement du profil</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Dossier de données modifié. Redémarrez Mirelk pour l’appliquer. Les données existantes ne sont pas déplacées.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Déplacé dans Compte</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Options de connexion</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bon retour</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Créez votre profil</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Comment cet appareil doit gérer votre session</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Entrez dans Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Saisissez vos informations pour commencer</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Premier nœud</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP du serveur : </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Adresse IP invalide</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Je comprends et j’accepte ma responsabilité quant à la sécurité du compte</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Autoriser la connexion automatique la prochaine fois ?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>À utiliser uniquement sur un appareil de confiance</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Revenir à la connexion ?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Vous avez déjà un compte ?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Vous n’avez pas de compte ?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Besoin d’un autre profil ?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>EXPLOREZ
LA VRAIE CONFIDENTIALITÉ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Les VPN classiques exigent votre confiance. Nous la rendons inutile : pas de journaux, pas de serveurs centraux, chaque utilisateur est un nœud.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Décentralisé et vraiment anonyme</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Pas de journaux, pas de serveurs centraux</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Naviguez librement, sans restrictions locales</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Accédez à n’importe quel site depuis partout</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Confidentialité tout-en-un</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, stockage sécurisé et messagerie privée</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Nouveau portefeuille créé</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Dossiers </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Découvrez les avantages du stockage sécurisé !</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Bonjour ! Ici, vous pouvez stocker vos fichiers personnels en toute sécurité.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>C’est un stockage décentralisé, plus sûr qu’un stockage dans le cloud ou qu’un disque dur classique.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Quand vous téléversez un fichier, il est découpé en morceaux.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Chaque morceau est chiffré et envoyé à différents nœuds du réseau.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Quand vous avez besoin du fichier, il est reconstitué à partir de ces fragments chiffrés.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Personne d’autre que vous n’y a accès. Le fichier n’est jamais stocké à un seul endroit ni conservé en entier sur votre appareil.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Personne d’autre que vous ne sait ce que vous stockez.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Même nous ne pouvons pas voir le contenu. Tout est chiffré directement sur votre appareil.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Vous pouvez téléverser des fichiers et créer des dossiers sans vous soucier de la sécurité des données.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>C’est pratique pour stocker des documents, des fichiers multimédias ou toute information sensible.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Touchez simplement « Ajouter un fichier » ou « Créer un dossier » et téléversez ce dont vous avez besoin.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Bonjour ! Découvrez pourquoi Mirelk est meilleur qu’un VPN classique.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Avec un VPN classique, votre trafic est visible par l’entreprise propriétaire du service.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Elle peut suivre ou stocker vos données.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk n’a pas de serveurs centraux.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Le réseau est constitué des appareils d’autres utilisateurs.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Votre trafic est chiffré, découpé en morceaux et acheminé par différents appareils.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Ainsi, personne ne peut voir où vous allez ni relier cette activité à vous.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>De plus, avec Mirelk, il est techniquement impossible de faire passer du trafic illégal par votre connexion.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Avec les VPN classiques, surtout gratuits, votre connexion peut être utilisée à votre insu à d’autres fins.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Profitez-en, n’oubliez pas d’activer les notifications techniques, et restons en contact.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Bonjour ! Voici votre portefeuille crypto décentralisé, lié à aucune donnée personnelle.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>C’est ce qui le rend sûr.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Si vous utilisez des cryptomonnaies, vous pouvez compter sur cette solution en toute confiance.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Il est même plus sûr qu’un portefeuille décentralisé classique.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Notre portefeuille fonctionne sur le DFS et le réseau Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Ainsi, votre adresse IP, votre position et vos autres données personnelles ne sont pas liées à vos transactions.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Ici, vous pouvez stocker, recevoir et envoyer des jetons KELT et d’autres cryptomonnaies.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Bonjour ! Si vous voulez gagner des récompenses, vous pouvez faire tourner un nœud et soutenir le réseau Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Une partie du trafic réseau passera par votre appareil.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Vous recevrez en échange des récompenses en jetons KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>C’est comparable au minage de Bitcoin, mais sans calculs complexes ni matériel spécial.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Vous partagez simplement vos ressources et aidez le réseau à aller plus vite et à grandir.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Pour en savoir plus sur le fonctionnement des nœuds et sur ce que vous pouvez gagner, retrouvez tous les détails sur notre blog.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Préparation de Veltrine…</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Téléchargement de Veltrine…</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Réception des données du réseau…</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>En attente de connexion…</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sections</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Vérification de l’intégrité de Veltrine…</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Génération des contrôles pour Veltrine…</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Téléchargement des acteurs…</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Finalisation…</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>acteurs</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Cliquez sur &lt;b&gt;OK&lt;/b&gt; pour ouvrir le site web.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mise à jour requise&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Veuillez télécharger la dernière version depuis </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versions incompatibles&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>La version de votre nœud est plus récente que celle prise en charge par l’autre nœud. Attendez la mise à jour du nœud ou utilisez une version plus ancienne du client depuis </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Réseau incompatible&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Veuillez télécharger le client mis à jour depuis </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>L’adresse du portefeuille est vide.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Erreur dans le nom de la monnaie.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Le montant est vide.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>L’adresse du portefeuille n’est pas valide.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Utilisateur %1 introuvable.
Vérifiez le nom d’utilisateur et réessayez.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Aucun portefeuille</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Les données d’import sont vides</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>L’identifiant et le mot de passe sont vides.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Le nom d’utilisateur ou le mot de passe saisi est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Les données JSON sont vides</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Erreur d’import</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Échec de l’import : accès au fichier</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Échec de l’import : contenu du fichier</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Échec de l’import : base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Profil importé avec succès !</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Échec de l’export : </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Échec de l’export : chemin du fichier</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Échec de l’export : accès au fichier</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Échec de l’export : écriture du fichier</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Profil enregistré dans un fichier !</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Aucun filtre sélectionné</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Téléchargement… %1 listes sur %2 sur le disque</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Aucun journal trouvé</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Pas assez d’espace libre</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Ce dossier est vide</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Touchez ici</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
</context>
<context>
    <name>TourSampleRow</name>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 Mo</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 mai, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Portefeuilles</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Un rapport contient au plus %1 images</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Rapport de bug envoyé ! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Erreur : l’image modifiée n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Saisissez votre jeton d’API Tracker pour envoyer des rapports de bug.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Le gestionnaire de bugs n’est pas configuré</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Obtenez votre jeton sur</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Rapport de bug</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Description (facultative)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Le gestionnaire de bugs n’est pas configuré</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Un rapport contient au plus %1 images</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Une image dépasse %1 Mio</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Réponse inattendue du serveur : pas d’identifiant de ticket</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Transactions récentes</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Aucune transaction</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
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
        <translation>Récompense de minage</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Détails du transfert</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Montant copié</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Expéditeur copié</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Destinataire copié</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash copié</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Section copiée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Date copiée</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Récompense de minage</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approuvée</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échouée</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Retour à Mes portefeuilles</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transaction réussie !</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Échec de la transaction !</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;vers la version &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>ou téléchargez depuis</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Mettre à jour l’appli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Le nom d’utilisateur doit comporter plus de 5 caractères</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Le nom d’utilisateur doit comporter moins de 30 caractères</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Le nom d’utilisateur ne doit pas commencer par un chiffre</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Le nom d’utilisateur ne peut contenir que des lettres, des chiffres, le tiret bas et le point</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Le nom d’utilisateur ne peut pas commencer ni finir par un tiret bas ou un point</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Le nom d’utilisateur ne peut pas contenir de tirets bas ou de points consécutifs</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Le nom d’utilisateur doit contenir au moins 2 lettres</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Le nom d’utilisateur ne peut pas ressembler à un nom de domaine</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Le nom d’utilisateur contient des mots interdits</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Le nom d’utilisateur ne peut pas contenir de noms officiels ou de marques</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Ce nom d’utilisateur existe déjà</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abkhazie</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Îles Åland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorre</translation>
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
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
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
        <translation>Australie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Açores</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Îles Baléares</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>Pays basque</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Biélorussie</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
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
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Saint-Eustache et Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Colombie-Britannique</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territoire britannique de l’océan Indien</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Îles Vierges britanniques</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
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
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>Îles Canaries</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>République centrafricaine</translation>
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
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Îles Cocos</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Île Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Îles Cook</translation>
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
        <translation>Croatie</translation>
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
        <translation>Chypre</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tchéquie</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>République tchèque</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>République démocratique du Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>République démocratique du Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Angleterre</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Union européenne</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Îles Malouines</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Îles Galápagos</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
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
        <translation>Grèce</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenade</translation>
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
        <translation>Guernesey</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinée-Bissau</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Guinée-Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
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
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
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
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Île de Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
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
        <translation>Koweït</translation>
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
        <translation>Lettonie</translation>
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
        <translation>Libye</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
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
        <translation>Madère</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaisie</translation>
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
        <translation>Malte</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Île Marshall</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>Melilla</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Monténégro</translation>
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
        <translation>Namibie</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>OTAN</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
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
        <translation>Île Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Chypre du Nord</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Îles Orcades</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Ossétie</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>Territoires palestiniens</translation>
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
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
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
        <translation>Îles Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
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
        <translation>Macédoine du Nord</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>République de Macédoine</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>République du Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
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
        <translation>Sahara occidental</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>République arabe sahraouie démocratique</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Sardaigne</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Écosse</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbie</translation>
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
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>Saint-Eustache</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Saint-Martin (partie néerlandaise)</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Somaliland</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Soudan du Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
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
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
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
        <translation>Suède</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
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
        <translation>Transnistrie</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Nations unies</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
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
        <translation>Cité du Vatican</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>Îles Vierges des États-Unis</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Îles Vierges</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Pays de Galles</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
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
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Île Christmas</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guyane française</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Terres australes françaises</translation>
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
        <translation>La Réunion</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Saint-Martin</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis-et-Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sainte-Hélène</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Géorgie du Sud-et-les Îles Sandwich du Sud</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard et Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Îles mineures éloignées des États-Unis</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>La connexion est dans sa phase finale. Elle ne peut plus être interrompue.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Aucun lieu n’est encore proposé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nœuds</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nœud</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Découvrez la sécurité renforcée de Mirelk en 40 secondes !</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Les applis désactivées ici passent hors du VPN : votre fournisseur peut voir leur trafic. S’applique après une nouvelle connexion</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des applis</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Tout via le VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Tout en direct</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Via le VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Contournées</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Saisissez l’adresse d’un site, p. ex. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Ces sites passent hors du VPN, votre fournisseur peut donc les voir. Sous-domaines inclus. Certains navigateurs peuvent tout de même envoyer un site par le VPN. S’applique après une nouvelle connexion</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>non appliqué</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Non configuré</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n activé</numerusform>
            <numerusform>%n activés</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Paramètres VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Des serveurs supplémentaires cachent votre vraie IP au nœud de sortie. Plus lent, plus privé</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Le serveur qui résout les adresses des sites</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtres de contenu</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Publicités, logiciels malveillants, jeux d’argent, sites pour adultes</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Applis passant par le VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Sites contournant le VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Optimisation du stockage…&lt;br&gt;Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Le mode sécurisé est actif.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>La transaction </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> est approuvée.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> n’a pas été approuvée.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transaction envoyée pour approbation.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, nous avons un guide du portefeuille pour vous.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>En savoir plus sur le minage.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Aucun pair connecté : les soldes attendent le réseau.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>La chaîne est en cours de synchronisation : les soldes suivront.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Arrêter le minage</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Démarrer le minage</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Déposer</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESSE COPIÉE DANS LE PRESSE-PAPIERS</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renommer le portefeuille</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ADRESSE COPIÉE DANS LE PRESSE-PAPIERS</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renommer le portefeuille</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Portefeuilles</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Le nom du portefeuille n’a pas été enregistré : le réseau n’est pas encore atteint.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Vous avez reçu %1 KELT en récompenses de minage</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Vous avez reçu %1 KELT frappés</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Vous avez reçu %1 KELT de l’utilisateur %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Vous avez envoyé %1 KELT à l’utilisateur %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Vous avez reçu %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>EXPLOREZ
LA VRAIE CONFIDENTIALITÉ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Les VPN classiques exigent votre confiance. Nous la rendons inutile : pas de journaux, pas de serveurs centraux, chaque utilisateur est un nœud.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Décentralisé et vraiment anonyme</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Pas de journaux, pas de serveurs centraux</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Naviguez librement, sans restrictions locales</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Accédez à n’importe quel site depuis partout</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Confidentialité tout-en-un</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, stockage sécurisé et messagerie privée</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>J’ai déjà un profil</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Retour à Mes portefeuilles</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Vous essayez d’envoyer des fonds vers le même portefeuille</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Confirmer le paiement</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Retirer vers</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Ce n’est pas une adresse de portefeuille</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Montant reçu</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Frais de réseau</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Synchronisation du portefeuille : l’envoi sera possible dès que le solde sera à jour</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Choisissez le portefeuille d’envoi</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Saisissez un montant que le portefeuille détient</translation>
    </message>
</context>
</TS>
