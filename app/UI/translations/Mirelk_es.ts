<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Con la tecnología de Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Nombre de usuario eliminado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Nombre de usuario guardado</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Cambiar nombre de usuario</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Este nombre es público: otras personas te encuentran por él, y es único en toda la red. Podrás cambiarlo más adelante.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>De 6 a 30 caracteres · letras latinas, dígitos, punto y guion bajo · al menos dos letras · no puede empezar por dígito, punto ni guion bajo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Subir archivo</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Subir archivo</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>El ID de publicidad está vacío (compilación de depuración, aún no obtenido o limitado por el usuario)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>El ID de AppsFlyer está vacío (compilación de depuración o SDK no iniciado)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Aún no hay atribución (compilación de depuración, o el SDK no la ha informado)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Todos los datos copiados al portapapeles</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>No hay datos AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Atribución</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>ID de publicidad</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>ID de AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Origen de la instalación</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Conversiones AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Volver a mi billetera</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Saldo estimado</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>La minería está activa</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Detener minería</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Iniciar minería</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Se pide al iniciar sesión automáticamente y antes de exportar el perfil</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Protege la sesión ya guardada en este dispositivo: la app pide tu huella o tu cara antes de iniciar sesión automáticamente y antes de entregar una copia de tu perfil.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>No sustituye tu contraseña ni cifra nada por sí misma: el inicio de sesión manual sigue funcionando como antes.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>usado de</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Conexión rápida</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Bloqueo de anuncios activo</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>No se puede conectar: el servicio Tarvel VPN no se está ejecutando.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN desconectada. El servicio VPN se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>No se pudo iniciar el filtro local</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>Se perdió la conexión VPN: su cadena ya no llega a internet.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>Se perdió la conexión VPN: el servicio VPN se detuvo.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>Se perdió la conexión VPN: no hay internet a través de su cadena.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>La conexión VPN terminó: no pasó tráfico durante demasiado tiempo.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>No se pudo restaurar la conexión VPN: no hay internet a través de su cadena.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Tu tráfico sigue bloqueado hasta que vuelvas a conectarte o te desconectes.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Tu tráfico no está protegido hasta que vuelvas a conectarte.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>CONECTANDO</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN CONECTADA</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN NO CONECTADA</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Bloquear anuncios</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Oculta la mayoría de los anuncios en apps y sitios web</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite detiene las grandes redes publicitarias, incluida la de Google. Pro añade la larga cola, además de rastreadores y analíticas ocultas</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Bloquear malware y phishing</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Te protege de sitios fraudulentos y con virus que roban contraseñas y dinero</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite cubre amenazas conocidas desde hace tiempo. Pro se actualiza a diario y detecta sitios fraudulentos nuevos antes de que se propaguen</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Bloquear apuestas</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Bloquea sitios de casinos y apuestas</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Bloquear sitios para adultos</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Oculta sitios web para adultos. Útil en dispositivos familiares</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite cubre los sitios conocidos. Pro detecta también los espejos y la larga cola que Lite pasa por alto</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Bloquea contenido no deseado en todas las apps mientras la VPN está conectada. Las listas Lite son instantáneas e imperceptibles; las Pro bloquean mucho más y tardan un poco más en conectar</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Los cambios se aplican al volver a conectar</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Las listas Pro contienen cientos de miles de dominios: la conexión tarda un poco más y la app usa más recursos</translation>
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
        <translation>Si un sitio deja de funcionar, vuelve a poner su filtro en Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Conexión aleatoria</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>cualquiera disponible</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodos</translation>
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
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Carpeta sin título</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Este nombre o símbolo de token está reservado</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Este nombre o símbolo de token no está permitido</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Nombre del token</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Símbolo del token</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Cantidad de tokens</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Dirección de control</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Generar color</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Generar token</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>No se pudo crear la billetera.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Crear billetera nueva</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nombre de la billetera</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Moneda de la billetera</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>El usuario o la contraseña actuales son incorrectos</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Usuario y contraseña cambiados</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Usuario y contraseña</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>No se guardan en ningún sitio: son la clave con la que se cifra tu perfil. Al cambiarlos, se vuelve a cifrar en este dispositivo.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Usuario actual</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Usuario nuevo</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Repite la contraseña nueva</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Tu HEX exportado cambiará</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Vuelve a exportarlo tras el cambio. Tu frase semilla sigue siendo la misma.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>¿Seguro que quieres eliminar esta carpeta?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Desvincular perfil</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Esto quita el perfil solo de este dispositivo. El perfil en sí no se elimina: vive en la red y puedes volver a iniciar sesión en cualquier dispositivo con tu frase semilla, tu archivo o tu HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Los registros ya publicados en la red permanecen allí: un libro mayor distribuido no tiene dueño que pueda retirarlos.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Guarda tu frase semilla, tu archivo o tu HEX: esa copia es la forma de volver a iniciar sesión. Sin ella no hay manera de volver a este perfil.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Desvincular en este dispositivo</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Volver a Mis billeteras</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>DIRECCIÓN COPIADA AL PORTAPAPELES</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>No se pudo preparar la imagen</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Ver a pantalla completa</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Importe solicitado (opcional)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Dirección de depósito</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Compartir dirección</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>La imagen de la dirección está lista.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>IMAGEN COPIADA AL PORTAPAPELES</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menú de desarrollo</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Interruptores y pantallas para pruebas. Cambian el comportamiento de la app; no los toques si no sabes lo que hacen.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Activar Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Enviar informes de fallos y errores al gestor de incidencias</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Pares con los que este nodo se comunica ahora</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Lee el registro de la ejecución actual dentro de la app</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Elige una ejecución y comparte su archivo de registro</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribución</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>De dónde se informa que procede esta instalación</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtros de contenido</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Qué listas de bloqueo llegaron al túnel y cuándo</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Eliminar perfiles y todos los datos de usuario</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Borra todos los perfiles de este dispositivo y cierra la app</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menú de desarrollo</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Activar Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportar registros</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Esperando conexión a la red</translation>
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
        <translation>archivo</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>No se pudo eliminar el archivo</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Aún no hay ningún par. La página Ubicaciones explica cómo unirse a una red.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Ruta de exportación no válida</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>No hay espacio libre suficiente para exportar el archivo</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>No se pudo exportar el archivo</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>El archivo ya existe en la ruta indicada</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Archivo exportado</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Propietario no válido</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>No se encontró la carpeta superior</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>El elemento superior no es una carpeta</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Nombre de carpeta no válido</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>No se pudo eliminar la carpeta</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Introduce una dirección DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Este servidor DNS no responde</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>DNS personalizado</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Dirección DNS, p. ej.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>El servidor DNS convierte los nombres de los sitios en direcciones. Las consultas se quedan dentro del túnel; los servidores con filtro también bloquean malware o contenido para adultos en todas las apps</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Tu propio servidor</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Predeterminado: sin configuración</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Suelta aquí el archivo para subirlo</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Tu carpeta está vacía</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Tu almacenamiento está vacío</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>añade tu primer archivo</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Tu IP</translation>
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
        <translation>Frase de recuperación copiada</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX copiado</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Perfil exportado.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Elige una carpeta para el archivo del perfil</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Guardar aquí</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Exportar como archivo</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exportar como HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Exportar como frase</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Un archivo cifrado. Quien lo tenga junto con tus credenciales puede iniciar sesión como tú.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Una línea cifrada con tu usuario y contraseña actuales. Si cambias cualquiera de los dos, esta línea deja de funcionar.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 palabras en orden. Restauran el perfil por sí solas, sea cual sea la contraseña.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Vinculado a tu usuario y contraseña actuales.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Cambiarlos</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Entiendo que los datos de mi billetera se cifrarán de forma segura con mi usuario y mi contraseña.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Entiendo que, si pierdo mi archivo de recuperación, perderé para siempre el acceso a mi billetera y a mis fondos.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Entiendo que, si pierdo mi %1 de recuperación, perderé para siempre el acceso a mi billetera y a mis fondos.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Entiendo que nunca debo compartir mi %1 de recuperación con nadie</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Copiar %1 de recuperación</translation>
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
        <translation>Archivo no encontrado</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Una copia de tu perfil permite a quien la tenga iniciar sesión como tú. Guárdala donde solo tú puedas acceder.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Como archivo</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Un archivo .profile cifrado que guardas en un lugar seguro</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Como frase</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 palabras para anotar. Se mantiene tras un cambio de contraseña</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Como HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Una línea vinculada a tu usuario y contraseña actuales</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Confirmar exportación</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Para usar tu billetera con seguridad y restaurarla más fácilmente, exporta tu perfil y guárdalo en un lugar seguro:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Exportar perfil...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Omitir&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Guarda una copia desde la que restaurar este perfil</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>El nombre público con el que otros te encuentran</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Usuario y contraseña</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Cambia el par con el que se cifra tu perfil</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Cerrar sesión en este dispositivo; el perfil se conserva</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Desvincular perfil</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Eliminar sus claves solo de este dispositivo</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Archivo cifrado</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Archivo descifrado</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Acuerdo de confidencialidad 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 de mayo, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>No hay espacio libre suficiente para subir el archivo</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nombre duplicado</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>aún no se ha descargado nada</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>actualizado %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>aún no descargado</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>descargado %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>comprobado %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtros de contenido</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Listas en el disco</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Listas configuradas</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>No hay filtros activados</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Forzar actualización</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Carpeta creada: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Carpeta eliminada</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Exportar como frase</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Exportar como HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Exportar como archivo</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Tráfico bloqueado: se perdió la conexión VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Ocultar recompensas de minería</translation>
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
        <translation>Archivo de perfil</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Frase semilla</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>No se puede validar la frase</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, usuario o contraseña incorrectos</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Frase incorrecta</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Restaura tu perfil</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Define tus credenciales</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Elige cómo guardaste tu perfil</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Estas son credenciales nuevas para este dispositivo</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Introduce el usuario y la contraseña de este archivo</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Pega el HEX que exportaste de este perfil</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Elige el archivo .profile que exportaste</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Introduce las 24 palabras en orden</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>Las 24 palabras que anotaste</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>El que exportaste, protegido con tu usuario y contraseña</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Un archivo .profile exportado desde la app</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 de 24 palabras</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Introduce el HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Selecciona el archivo de perfil para importar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Seleccionar archivo...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Restaurar perfil</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Error al leer la clave: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Error al escribir la clave: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Error al eliminar la clave: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>No hay suficiente almacenamiento disponible.
Solo se puede activar el modo ligero</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Los cambios se aplicarán tras reiniciar</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Cadena ligera</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Almacenamiento disponible</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Cargando almacenamiento...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Bloqueador de anuncios local</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Bloqueo de anuncios Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>El filtrado local no está configurado: no hay listas de filtros que cargar.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>localmente, tu ubicación</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>sin configurar</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Selecciona la región de conexión</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>localmente, tu ubicación</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Selecciona la región de conexión</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Elige un país y te conectaremos a sus servidores</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Ningún nodo VPN ofrece todavía un país.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Selecciona la región de conexión</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Ningún nodo VPN ofrece todavía un país.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Toca un archivo para compartirlo</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>No se encontraron registros</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>más reciente</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Esta búsqueda tarda demasiado</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Las líneas más antiguas se quitaron de esta vista; el archivo de registro las conserva.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Buscar en los registros...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Registro: texto copiado.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Registro: función copiada.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>público</translation>
    </message>
    <message>
        <source>test</source>
        <translation>prueba</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Correo o contraseña incorrectos</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>El correo o la contraseña que has introducido no son correctos. Comprueba tus credenciales e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>No se encontraron perfiles</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>No se encontró ningún perfil coincidente.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Confirmar inicio de sesión</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>¿Permitir el inicio de sesión automático la próxima vez?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Convirtiendo archivos…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Si activas esta opción, la app recordará tus credenciales e iniciará sesión automáticamente la próxima vez que la abras.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Úsalo solo en un dispositivo privado de confianza.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Error de inicio de sesión</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Biometría</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Usar biometría</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Los informes de errores están en pausa mientras haya palabras de recuperación o una clave en pantalla</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>No se concedió acceso a los permisos necesarios.&lt;br&gt;
            La aplicación no puede continuar y se cerrará.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Mantener la VPN activa</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android puede detener la VPN en segundo plano para ahorrar batería. Permite que Mirelk funcione sin restricciones para mantener tu conexión activa</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>No volver a preguntar</translation>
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
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Billetera</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Solo se permite una instancia de la aplicación a la vez.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>Minería</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>No hay suficiente almacenamiento disponible.
Solo se puede activar el modo ligero</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Se descargará la cadena completa. ¿Listo para empezar a minar?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Se eliminarán los datos de la cadena descargada. ¿Seguro que quieres dejar de minar?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Descarga de la cadena completa iniciada</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Minería detenida</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generando controles para Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Red activa</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Conectando a la red...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Red </translation>
    </message>
    <message>
        <source>active</source>
        <translation>activa</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactiva</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Mis billeteras</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Añadir billetera</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sin nombre</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Aún no hay ningún par. Para unirte a una red, inicia Mirelk con la dirección de un nodo:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Sincronizando con la red…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Depositado</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Recompensa de minería</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>No tienes notificaciones</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>DIRECCIÓN COPIADA AL PORTAPAPELES</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Billetera de depósito</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Billetera spot</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Falló la conexión VPN</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>El modo sigiloso se ha </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Toca para conectarte&lt;br&gt;a la VPN de forma segura</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Protege tus datos con un clic</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Comprueba si estás conectado de forma segura&lt;br&gt;o no. Vigila tu protección VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Selección de ubicación&lt;br&gt;e información de conexión</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Para continuar, selecciona una ubicación de la lista de opciones disponibles</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Acceso a la billetera</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Sigue tu saldo y tus ganancias.&lt;br&gt;Todo lo que has minado, en un solo lugar</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Notificaciones y ajustes</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Gestiona aquí los avisos y las preferencias.&lt;br&gt;Configúralo una vez y disfrútalo siempre.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Aquí se muestra tu espacio&lt;br&gt;de almacenamiento restante</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Buscar archivos por nombre</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Mantén pulsado para ver opciones</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Tu saldo estimado</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>El valor de los criptoactivos&lt;br&gt;cambia constantemente</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Tus transacciones recientes&lt;br&gt;aparecen aquí</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Toca para crear otra billetera&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Saldos KELT, cambiar de billetera&lt;br&gt;activa</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Paso </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Sin datos de conexión</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Conexiones:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>primera:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Actualizar conexiones</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>No hay conexiones disponibles</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Solo se permiten letras latinas</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Galería</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Continuar como</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Varios perfiles comparten estas credenciales. Elige con cuál iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Toca en cualquier lugar para cerrar</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Pulsa Esc para cerrar</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Depositar KELT en la billetera Ostrel</translation>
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
        <translation>Espera: la VPN solo funciona mientras la app está abierta. ¿Salir y perder también tu privacidad?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Al crear una cuenta,
reconoces que</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Eres el único responsable de mantener&lt;br&gt;la seguridad de tus credenciales.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>La empresa no puede recuperar el acceso a&lt;br&gt;tu cuenta si pierdes estas credenciales.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Todas las acciones realizadas con tu cuenta&lt;br&gt;se te atribuirán a ti.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Frase de recuperación copiada</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX copiado</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Tu frase de recuperación</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Esta es tu frase de recuperación única de 24 palabras. Es la única forma de recuperar el acceso a tu perfil. Anótala y guárdala en un lugar seguro, preferiblemente sin conexión y fuera de la vista.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Frase de recuperación</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Frase HEX (cifrada con el usuario y la contraseña)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Entiendo que, si pierdo mi frase de recuperación, perderé para siempre el acceso a mi perfil y a mis fondos</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Entiendo que nunca debo compartir mi frase de recuperación con nadie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>¿Seguro que quieres eliminar este archivo?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Introduce un nombre de billetera</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>El nombre de la billetera debe ser más corto</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Cambiar nombre de la billetera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Volver a Mis billeteras</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Esperando acceso a la cámara…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>No se encontró ninguna cámara en este dispositivo.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Se denegó el acceso a la cámara. Permítelo en los ajustes del sistema para escanear un código.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Apunta la cámara a un código QR de pago</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Elige la carpeta de datos de Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Introduce la ruta completa de una carpeta, por ejemplo %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Elige una carpeta para los datos de Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Usar esta carpeta</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Selecciona una carpeta para los datos de Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Te quedan menos de 2 GB de almacenamiento libre.&lt;br&gt;Para recibir recompensas completas se necesita más almacenamiento.&lt;br&gt;De lo contrario, la app pasará al modo de cadena ligera.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Traducción no disponible</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Confirmar exportación</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Confirmar desactivación de la biometría</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Falló la autenticación biométrica. No se cambió el ajuste</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Esto elimina las claves solo de este dispositivo. El perfil en sí se conserva. Introduce tu usuario y contraseña para confirmar.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Usuario o contraseña incorrectos</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>No se pudo eliminar el perfil</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>¿Seguro que quieres cerrar sesión?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Esto elimina todos los perfiles de este dispositivo y todos los datos de usuario, y después cierra la app. Los perfiles no exportados no se podrán recuperar.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Apps que usan la VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Sitios que evitan la VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Exportación, nombre de usuario, credenciales</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filtros de contenido</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Desbloquea la app sin escribir tu contraseña</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Mostrar tutorial</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Recorre la app de nuevo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Versión, licencias, enlaces</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Menú de desarrollo</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Herramientas de prueba</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Dónde se guarda el perfil</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Carpeta de datos cambiada. Reinicia Mirelk para aplicarlo. Los datos existentes no se mueven.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Movido a Cuenta</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Opciones de inicio de sesión</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Hola de nuevo</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Crea tu perfil</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Cómo debe tratar este dispositivo tu sesión</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Entra en Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Introduce tus datos para empezar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Primer nodo</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP del servidor: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Entiendo y acepto mi responsabilidad sobre la seguridad de la cuenta</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>¿Permitir el inicio de sesión automático la próxima vez?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Úsalo solo en un dispositivo de confianza</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>¿Volver al inicio de sesión?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>¿Ya tienes una cuenta?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>¿No tienes una cuenta?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>¿Necesitas otro perfil?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>EMPIEZA A EXPLORAR
LA PRIVACIDAD REAL</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Las VPN tradicionales exigen confianza. Nosotros la hacemos innecesaria: sin registros, sin servidores centrales, cada usuario es un nodo.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Descentralizada y realmente anónima</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Sin registros, sin servidores centrales</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Navega libremente, sin restricciones locales</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Accede a cualquier sitio desde cualquier lugar</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privacidad todo en uno</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, almacenamiento seguro y mensajería privada</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Billetera nueva creada</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Carpetas </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>¡Hola! ¡Descubre las ventajas del almacenamiento seguro!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>¡Hola! Aquí puedes guardar tus archivos personales de forma segura.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Es un almacenamiento descentralizado: más seguro que la nube o un disco duro normal.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Cuando subes un archivo, se divide en partes.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Cada parte se cifra y se envía a distintos nodos de la red.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Cuando necesitas el archivo, se vuelve a montar a partir de esos fragmentos cifrados.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Nadie más que tú tiene acceso. El archivo nunca se guarda en un solo lugar ni entero en tu dispositivo.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Nadie más que tú sabe lo que guardas.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Ni siquiera nosotros podemos ver el contenido. Todo se cifra directamente en tu dispositivo.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Puedes subir archivos y crear carpetas sin preocuparte por la seguridad de los datos.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Es práctico para guardar documentos, archivos multimedia o cualquier información delicada.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Solo toca «Añadir archivo» o «Crear carpeta» y sube lo que necesites.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>¡Hola! Descubre por qué Mirelk es mejor que una VPN normal.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Con una VPN normal, tu tráfico es visible para la empresa dueña del servicio.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Esa empresa puede rastrear o almacenar tus datos.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk no tiene servidores centrales.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>La red está formada por los dispositivos de otros usuarios.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Tu tráfico se cifra, se divide en partes y se envía a través de distintos dispositivos.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Así nadie puede ver adónde vas ni relacionar esa actividad contigo.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Además, con Mirelk es técnicamente imposible enviar tráfico ilegal a través de tu conexión.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Con las VPN normales, sobre todo las gratuitas, tu conexión puede usarse sin que lo sepas para fines ajenos.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Disfrútalo, no olvides activar las notificaciones técnicas y seguimos en contacto.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>¡Hola! Esta es tu billetera cripto descentralizada, sin vínculo con ningún dato personal.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Eso es lo que la hace segura.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Si usas criptomonedas, puedes confiar en esta solución.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Es incluso más segura que una billetera descentralizada típica.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Nuestra billetera funciona sobre DFS y la red Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Así, tu dirección IP, tu ubicación y otros datos personales no quedan vinculados a tus transacciones.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Aquí puedes guardar, recibir y enviar tokens KELT y otras criptomonedas.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>¡Hola! Si quieres ganar, puedes ejecutar un nodo y ayudar a sostener la red Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Parte del tráfico de la red pasará por tu dispositivo.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>A cambio recibirás recompensas en tokens KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Es parecido a la minería de Bitcoin, pero sin cálculos complejos ni hardware especial.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Simplemente compartes tus recursos y ayudas a que la red funcione más rápido y crezca.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Si quieres saber más sobre cómo funcionan los nodos y cuánto puedes ganar, encontrarás todos los detalles en nuestro blog.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Preparando Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Descargando Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Recibiendo datos de la red...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Esperando conexión...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>secciones</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Comprobando la integridad de Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Generando controles para Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Descargando actores...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Terminando...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>actores</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Haz clic en &lt;b&gt;Aceptar&lt;/b&gt; para abrir el sitio web.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Actualización necesaria&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Descarga la versión más reciente desde </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versiones incompatibles&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>La versión de tu nodo es más reciente de lo que admite el otro nodo. Espera a que el nodo se actualice o usa una versión anterior del cliente desde </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Red incompatible&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Descarga el cliente actualizado desde </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>La dirección de la billetera está vacía.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Error en el nombre de la moneda.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>El importe está vacío.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>La dirección de la billetera no es válida.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>No se encontró el usuario %1.
Comprueba que el nombre de usuario sea correcto e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Sin billetera</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Los datos de importación están vacíos</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>El usuario y la contraseña están vacíos.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>El nombre de usuario o la contraseña que has introducido no son correctos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Los datos JSON están vacíos</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Falló la importación: acceso al archivo</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Falló la importación: contenido del archivo</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Falló la importación: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>¡Perfil importado correctamente!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Falló la exportación: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Falló la exportación: ruta del archivo</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Falló la exportación: acceso al archivo</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Falló la exportación: escritura del archivo</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>¡Perfil guardado en un archivo!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>No hay filtros seleccionados</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Descargando… %1 de %2 listas en el disco</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>No se encontraron registros</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>No hay espacio libre suficiente</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Abrir archivos</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Abrir un archivo</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Esta carpeta está vacía</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Toca aquí</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haz clic aquí</translation>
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
        <translation>20 de mayo, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Billeteras</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Un informe admite como máximo %1 imágenes</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>¡Informe de error enviado! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Error: no se pudo guardar la imagen editada</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Introduce tu token de API de Tracker para enviar informes de errores.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>El gestor de errores no está configurado</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Consigue tu token en</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Descripción (opcional)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>El gestor de errores no está configurado</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Un informe admite como máximo %1 imágenes</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Una imagen supera los %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Respuesta inesperada del servidor: sin ID de incidencia</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Transacciones recientes</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>No hay transacciones</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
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
        <translation>Recompensa de minería</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Detalles de la transferencia</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Importe copiado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Remitente copiado</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Destinatario copiado</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Hash copiado</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Sección copiada</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Fecha copiada</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Recompensa de minería</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Volver a Mis billeteras</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>¡Transacción correcta!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>¡Transacción fallida!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falló la descarga</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;a la versión &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>o descárgala desde</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Actualizar la app</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>El nombre de usuario debe tener más de 5 caracteres</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>El nombre de usuario debe tener menos de 30 caracteres</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>El nombre de usuario no puede empezar por un dígito</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>El nombre de usuario solo puede contener letras, números, guion bajo y punto</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>El nombre de usuario no puede empezar ni terminar con guion bajo o punto</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>El nombre de usuario no puede contener guiones bajos o puntos consecutivos</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>El nombre de usuario debe contener al menos 2 letras</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>El nombre de usuario no puede parecer un nombre de dominio</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>El nombre de usuario contiene palabras prohibidas</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>El nombre de usuario no puede contener nombres oficiales ni de marcas</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>El nombre de usuario ya existe</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abjasia</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistán</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Islas Åland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Argelia</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americana</translation>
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
        <translation>Anguila</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua y Barbuda</translation>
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
        <translation>Azerbaiyán</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Azores</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Baréin</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Islas Baleares</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladés</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>País Vasco</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorrusia</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belice</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benín</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bután</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, San Eustaquio y Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia y Herzegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Columbia Británica</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorio Británico del Océano Índico</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Islas Vírgenes Británicas</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunéi</translation>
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
        <translation>Camboya</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerún</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>Islas Canarias</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Islas Caimán</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>República Centroafricana</translation>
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
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Islas Cocos</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Isla Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoras</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Islas Cook</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Córcega</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croacia</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Curazao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chipre</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Chequia</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>República Checa</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>República Democrática del Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>República Democrática del Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Yibuti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>República Dominicana</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Timor Oriental</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Oriental</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Inglaterra</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Ecuatorial</translation>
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
        <translation>Etiopía</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Unión Europea</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Islas Malvinas</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Islas Feroe</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiyi</translation>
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
        <translation>Polinesia Francesa</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabón</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Islas Galápagos</translation>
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
        <translation>Alemania</translation>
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
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenlandia</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Granada</translation>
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
        <translation>Guinea-Bisáu</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Guinea-Bisáu</translation>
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
        <translation>Haití</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Hawái</translation>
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
        <translation>Hungría</translation>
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
        <translation>Irán</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Isla de Man</translation>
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
        <translation>Costa de Marfil</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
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
        <translation>Kazajistán</translation>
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
        <translation>Kirguistán</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Líbano</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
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
        <translation>Luxemburgo</translation>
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
        <translation>Madeira</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malaui</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malasia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivas</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Malí</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Islas Marshall</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Isla Marshall</translation>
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
        <translation>Mauricio</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>Melilla</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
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
        <translation>Mónaco</translation>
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
        <translation>Marruecos</translation>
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
        <translation>Namibia</translation>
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
        <translation>Nepal</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Níger</translation>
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
        <translation>Isla Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corea del Norte</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Chipre del Norte</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Islas Marianas del Norte</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Islas Marianas del Norte</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omán</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Islas Orcadas</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Osetia</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistán</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>Territorios Palestinos</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Palestina</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panamá</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papúa Nueva Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinas</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Islas Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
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
        <translation>Catar</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>Rapa Nui</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Macedonia del Norte</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>República de Macedonia</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>República del Congo</translation>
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
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Isla de Saba</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sáhara Occidental</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>República Árabe Saharaui Democrática</translation>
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
        <translation>Santo Tomé y Príncipe</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Santo Tomé y Príncipe</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Cerdeña</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudí</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Escocia</translation>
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
        <translation>Sierra Leona</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>San Eustaquio</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Eslovaquia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Eslovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Islas Salomón</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Somalilandia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Sudáfrica</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sudán del Sur</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>San Bartolomé</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>San Bartolomé</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Santa Lucía</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Santa Lucía</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>San Vicente y las Granadinas</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>San Vicente y las Granadinas</translation>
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
        <translation>Esuatini</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Suazilandia</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Siria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwán</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tayikistán</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailandia</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>Tíbet</translation>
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
        <translation>Trinidad y Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Túnez</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistán</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Islas Turcas y Caicos</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Islas Turcas y Caicos</translation>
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
        <translation>Ucrania</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emiratos Árabes Unidos</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Naciones Unidas</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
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
        <translation>Vaticano</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Ciudad del Vaticano</translation>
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
        <translation>Islas Vírgenes de los Estados Unidos</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Islas Vírgenes</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Gales</translation>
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
        <translation>Zimbabue</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Isla de Navidad</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guayana Francesa</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Territorios Australes Franceses</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadalupe</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nueva Caledonia</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>San Martín</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>San Pedro y Miquelón</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis y Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Santa Elena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Islas Georgias del Sur y Sandwich del Sur</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>San Cristóbal y Nieves</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard y Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Islas Ultramarinas Menores de Estados Unidos</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>La conexión está en su fase final. Ya no se puede detener.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Todavía no se ofrece ninguna ubicación. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nodos</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nodo</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>¡Descubre la seguridad mejorada de Mirelk en 40 segundos!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Las apps desactivadas aquí van fuera de la VPN: tu proveedor puede ver su tráfico. Se aplica al volver a conectar</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Todo por la VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Todo directo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Por la VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Excluidas</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Introduce la dirección de un sitio, p. ej. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Estos sitios van fuera de la VPN, así que tu proveedor puede verlos. Subdominios incluidos. Algunos navegadores pueden enviar igualmente un sitio por la VPN. Se aplica al volver a conectar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>no aplicado</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Sin configurar</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n activado</numerusform>
            <numerusform>%n activados</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Ajustes de VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Servidores adicionales ocultan tu IP real al nodo de salida. Más lento, más privado</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Qué servidor busca las direcciones de los sitios</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtros de contenido</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Anuncios, malware, apuestas, sitios para adultos</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Apps que usan la VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Sitios que evitan la VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Optimizando el almacenamiento...&lt;br&gt;Espera...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>El modo seguro está activo.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>La transacción </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> se ha aprobado.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> no se ha aprobado.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transacción enviada para su aprobación.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psst, tenemos una guía de la billetera para ti.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Más información sobre la minería.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Ningún par conectado: los saldos esperan a la red.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>La cadena se está sincronizando: los saldos llegarán después.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Detener minería</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Iniciar minería</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depositar</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>DIRECCIÓN COPIADA AL PORTAPAPELES</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Cambiar nombre de la billetera</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>DIRECCIÓN COPIADA AL PORTAPAPELES</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Cambiar nombre de la billetera</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Billeteras</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>El nombre del monedero no se guardó: aún no se ha alcanzado la red.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Has recibido %1 KELT en recompensas de minería</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Has recibido %1 KELT acuñados</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Has recibido %1 KELT del usuario %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Has enviado %1 KELT al usuario %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Has recibido %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>EMPIEZA A EXPLORAR
LA PRIVACIDAD REAL</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Las VPN tradicionales exigen confianza. Nosotros la hacemos innecesaria: sin registros, sin servidores centrales, cada usuario es un nodo.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Descentralizada y realmente anónima</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Sin registros, sin servidores centrales</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Navega libremente, sin restricciones locales</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Accede a cualquier sitio desde cualquier lugar</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privacidad todo en uno</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, almacenamiento seguro y mensajería privada</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Ya tengo un perfil</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Volver a Mis billeteras</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Estás intentando enviar fondos a la misma billetera</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Confirmar pago</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Retirar a</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>No es una dirección de billetera</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Importe recibido</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Comisión de red</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Sincronizando la billetera: podrás enviar cuando el saldo esté actualizado</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Elige el monedero desde el que envías</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Introduce una cantidad que tenga el monedero</translation>
    </message>
</context>
</TS>
