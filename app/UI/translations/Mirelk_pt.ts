<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Com tecnologia Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Licenças de terceiros</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Nome de usuário removido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Nome de usuário salvo</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Alterar nome de usuário</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Este nome é público: outras pessoas encontram você por ele, e ele é único em toda a rede. Você pode alterá-lo depois.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>De 6 a 30 caracteres · letras latinas, dígitos, ponto e sublinhado · pelo menos duas letras · não pode começar com dígito, ponto ou sublinhado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Enviar arquivo</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Enviar arquivo</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>O ID de publicidade está vazio (build de depuração, ainda não obtido ou limitado pelo usuário)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>O ID do AppsFlyer está vazio (build de depuração ou SDK não iniciado)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Ainda sem atribuição (build de depuração, ou o SDK ainda não a informou)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Todos os dados copiados para a área de transferência</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Sem dados AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Atribuição</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>ID de publicidade</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>ID do AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Origem da instalação</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Conversões AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Voltar para minha carteira</translation>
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
        <translation>Saldo atual</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>A mineração está ativa</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Parar mineração</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Iniciar mineração</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Solicitada na entrada automática e antes de exportar o perfil</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Isso protege a sessão já salva neste dispositivo: o app pede sua digital ou seu rosto antes de entrar automaticamente e antes de entregar uma cópia do seu perfil.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Não substitui sua senha e não criptografa nada por conta própria: a entrada manual continua funcionando como antes.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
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
        <translation>Senha</translation>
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
        <translation>Conexão rápida</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Bloqueio de anúncios ativo</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Não é possível conectar: o serviço Tarvel VPN não está em execução.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN desconectada. O serviço VPN parou inesperadamente.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Não foi possível iniciar o filtro local</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>A conexão VPN foi perdida: a sua cadeia já não alcança a internet.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>A conexão VPN foi perdida: o serviço VPN parou.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>A conexão VPN foi perdida: sem internet através da sua cadeia.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>A conexão VPN terminou: nenhum tráfego passou durante muito tempo.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Não foi possível restaurar a conexão VPN: sem internet através da sua cadeia.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>O seu tráfego continua bloqueado até que se conecte novamente ou se desconecte.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>O seu tráfego não está protegido até que se conecte novamente.</translation>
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
        <translation>VPN NÃO CONECTADA</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Bloquear anúncios</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Oculta a maioria dos anúncios em apps e sites</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>O Lite bloqueia as grandes redes de anúncios, incluindo a do Google. O Pro acrescenta a cauda longa, além de rastreadores e análises ocultas</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Bloquear malware e phishing</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Protege você de sites de golpe e vírus que roubam senhas e dinheiro</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>O Lite cobre ameaças conhecidas há tempo. O Pro é atualizado diariamente e detecta sites de golpe novos antes que se espalhem</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Bloquear apostas</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Bloqueia sites de cassino e apostas</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Bloquear sites adultos</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Oculta sites adultos. Útil em dispositivos da família</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>O Lite cobre os sites conhecidos. O Pro detecta também os espelhos e a cauda longa que o Lite deixa passar</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Bloqueia conteúdo indesejado em todos os apps enquanto a VPN está conectada. As listas Lite são instantâneas e imperceptíveis; as Pro bloqueiam muito mais e demoram um pouco mais para conectar</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>As alterações valem após reconectar</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>As listas Pro têm centenas de milhares de domínios: a conexão demora um pouco mais e o app usa mais recursos</translation>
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
        <translation>Se um site parar de funcionar, volte o filtro dele para Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Conexão aleatória</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>qualquer disponível</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nós</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nó</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Pasta sem título</translation>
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
        <translation>Este nome ou símbolo de token está reservado</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Este nome ou símbolo de token não é permitido</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Definir nome do token</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Definir símbolo do token</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Definir quantidade de tokens</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Endereço de controle</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Gerar cor</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Gerar token</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Não foi possível criar a carteira.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Criar nova carteira</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Nome da carteira</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Moeda da carteira</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Login ou senha atuais incorretos</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Login e senha alterados</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Login e senha</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Eles não ficam armazenados em lugar nenhum: são a chave que criptografa seu perfil. Alterá-los recriptografa o perfil neste dispositivo.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Login atual</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Novo login</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Repita a nova senha</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Seu HEX exportado vai mudar</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Exporte-o novamente após a alteração. Sua frase semente continua a mesma.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Tem certeza de que deseja excluir esta pasta?</translation>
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
        <translation>Isso remove o perfil apenas deste dispositivo. O perfil em si não é excluído: ele vive na rede, e você pode entrar de novo em qualquer dispositivo com sua frase semente, arquivo ou HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Registros já publicados na rede permanecem lá: um livro-razão distribuído não tem dono que possa retirá-los.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Guarde sua frase semente, arquivo ou HEX: é com essa cópia que você entra de novo. Sem ela, não há como voltar a este perfil.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Desvincular neste dispositivo</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Voltar para Minhas carteiras</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ENDEREÇO COPIADO PARA A ÁREA DE TRANSFERÊNCIA</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Não foi possível preparar a imagem</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Mostrar em tela cheia</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Valor solicitado (opcional)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Endereço de depósito</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Compartilhar endereço</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>A imagem do endereço está pronta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>IMAGEM COPIADA PARA A ÁREA DE TRANSFERÊNCIA</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Não foi possível salvar a imagem</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu de desenvolvedor</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Chaves e telas destinadas a testes. Elas mudam o comportamento do app; não mexa nelas se não souber o que fazem.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Ativar Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Enviar relatórios de falhas e bugs ao rastreador de problemas</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Pares com que este nó está se comunicando agora</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Ler o log da execução atual dentro do app</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportar logs</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Escolher uma execução e compartilhar o arquivo de log</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Atribuição</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>De onde esta instalação foi informada como vinda</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtros de conteúdo</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Quais listas de bloqueio chegaram ao túnel, e quando</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Remover perfis e todos os dados do usuário</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Apaga todos os perfis deste dispositivo e fecha o app</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Menu de desenvolvedor</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Ativar Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportar logs</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Aguardando conexão com a rede</translation>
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
        <translation>arquivo</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Falha ao excluir o arquivo</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Ainda não há nenhum par. A página Locais explica como entrar numa rede.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Caminho de exportação inválido</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Espaço livre insuficiente para exportar o arquivo</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Falha ao exportar o arquivo</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>O arquivo já existe no caminho indicado</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Arquivo exportado</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Proprietário inválido</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Falha ao criar a pasta</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Pasta superior não encontrada</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>O item superior não é uma pasta</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Nome de pasta inválido</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Falha ao excluir a pasta</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Digite um endereço DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Este servidor DNS não está respondendo</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>DNS personalizado</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Endereço DNS, p. ex.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>O servidor DNS transforma nomes de sites em endereços. As consultas ficam dentro do túnel; servidores com filtro também bloqueiam malware ou conteúdo adulto em todos os apps</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Seu próprio servidor</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Padrão: nenhuma configuração</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Solte o arquivo aqui para enviar</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Sua pasta está vazia</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Seu armazenamento está vazio</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>adicione seu primeiro arquivo</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Seu IP</translation>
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
        <translation>Frase de recuperação copiada</translation>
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
        <translation>Escolha uma pasta para o arquivo do perfil</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Salvar aqui</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Exportar como arquivo</translation>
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
        <translation>Um arquivo criptografado. Quem o tiver junto com suas credenciais pode entrar como você.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Uma linha criptografada com seu login e sua senha atuais. Se mudar qualquer um deles, esta linha para de funcionar.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 palavras em ordem. Elas restauram o perfil sozinhas, seja qual for a senha.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Vinculado ao seu login e senha atuais.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Alterá-los</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Entendo que os dados da minha carteira serão criptografados com segurança com meu login e minha senha.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Entendo que, se eu perder meu arquivo de recuperação, perderei para sempre o acesso à minha carteira e aos meus fundos.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Entendo que, se eu perder minha %1 de recuperação, perderei para sempre o acesso à minha carteira e aos meus fundos.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Entendo que nunca devo compartilhar minha %1 de recuperação com ninguém</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Copiar %1 de recuperação</translation>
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
        <translation>Arquivo não encontrado</translation>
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
        <translation>Uma cópia do seu perfil permite que qualquer pessoa que a tenha entre como você. Guarde-a onde só você tenha acesso.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Como arquivo</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Um arquivo .profile criptografado para guardar em segurança</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Como frase</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 palavras para anotar. Continua valendo após uma troca de senha</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>Como HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Uma linha vinculada ao seu login e senha atuais</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Confirmar exportação</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Para usar sua carteira com segurança e restaurá-la com mais facilidade, exporte seu perfil e guarde-o em um lugar confiável:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Exportar perfil...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Pular&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Salve uma cópia para restaurar este perfil</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>O nome público pelo qual os outros encontram você</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Login e senha</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Altere o par que criptografa seu perfil</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Sair neste dispositivo; o perfil continua</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Desvincular perfil</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Remover as chaves dele apenas deste dispositivo</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Arquivo criptografado</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Arquivo descriptografado</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Acordo de confidencialidade 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 de maio, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Espaço livre insuficiente para enviar o arquivo</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nome duplicado</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>nada baixado ainda</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>atualizado %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>ainda não baixado</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>baixado %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>verificado %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtros de conteúdo</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Listas no disco</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Listas configuradas</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Nenhum filtro ativado</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Forçar atualização</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Pasta criada: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Pasta excluída</translation>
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
        <translation>Excluir</translation>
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
        <translation>Exportar como arquivo</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Tráfego bloqueado: a conexão VPN foi perdida</translation>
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
        <translation>Ocultar recompensas de mineração</translation>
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
        <translation>Arquivo de perfil</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Frase semente</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Não foi possível validar a frase</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, login ou senha incorretos</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Frase incorreta</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Voltar para o login</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Restaure seu perfil</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Defina suas credenciais</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Escolha como você salvou seu perfil</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Estas são credenciais novas para este dispositivo</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Informe o login e a senha deste arquivo</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Cole o HEX que você exportou deste perfil</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Escolha o arquivo .profile que você exportou</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Digite as 24 palavras em ordem</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>As 24 palavras que você anotou</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>O que você exportou, protegido pelo seu login e senha</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Um arquivo .profile exportado do app</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 de 24 palavras</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Digite o HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Selecione o arquivo de perfil para importar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Selecionar arquivo...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As senhas não coincidem</translation>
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
        <translation>Falha ao ler a chave: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Falha ao gravar a chave: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Falha ao excluir a chave: %1</translation>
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
        <translation>Licenças de terceiros</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Armazenamento insuficiente.
Só o modo leve pode ser ativado</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>As alterações terão efeito após reiniciar</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Cadeia leve</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Armazenamento disponível</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Carregando armazenamento...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Bloqueador de anúncios local</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Bloqueio de anúncios Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>A filtragem local não está configurada: não há listas de filtros para carregar.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>localmente, sua localização</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>não configurado</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Selecione a região para conexão</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>localmente, sua localização</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Selecione a região para conexão</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Escolha um país e conectaremos você aos servidores dele</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Nenhum nó VPN oferece ainda um país.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Selecione a região para conexão</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Nenhum nó VPN oferece ainda um país.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Exportar logs</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Toque em um arquivo para compartilhá-lo</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Nenhum log encontrado</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>mais recente</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Esta pesquisa está demorando demais</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>As linhas mais antigas foram removidas desta visualização; o arquivo de log as mantém.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Pesquisar nos logs...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Log: texto copiado.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Log: função copiada.</translation>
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
        <translation>teste</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>E-mail ou senha incorretos</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>O e-mail ou a senha informados estão incorretos. Verifique suas credenciais e tente novamente.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Nenhum perfil encontrado</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Nenhum perfil correspondente foi encontrado.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Confirmar entrada</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Permitir entrada automática no próximo uso?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Conversão de arquivos em andamento…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Se você ativar esta opção, o app lembrará suas credenciais e fará sua entrada automaticamente na próxima vez que você o abrir.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Use isso apenas em um dispositivo privado e confiável.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Erro de entrada</translation>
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
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Usar biometria</translation>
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
        <translation>Os relatórios de bug ficam pausados enquanto palavras de recuperação ou uma chave estão na tela</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>O acesso às permissões necessárias não foi concedido.&lt;br&gt;
            O aplicativo não pode continuar e será fechado.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Manter a VPN ativa</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>O Android pode parar a VPN em segundo plano para economizar bateria. Permita que o Mirelk funcione sem restrições para manter sua conexão ativa</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Não perguntar novamente</translation>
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
        <translation>Locais</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Carteira</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>O Mirelk já está em execução.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Só é permitida uma instância do aplicativo por vez.</translation>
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
        <translation>Mineração</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Armazenamento insuficiente.
Só o modo leve pode ser ativado</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Isso vai baixar a cadeia completa. Pronto para começar a minerar?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Isso vai excluir os dados da cadeia baixada. Tem certeza de que deseja parar de minerar?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Download da cadeia completa iniciado</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Mineração parada</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Gerando controles para o Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Rede ativa</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Conectando à rede...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rede </translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativa</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inativa</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Minhas carteiras</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Patrimônio líquido</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Adicionar carteira</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sem nome</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Ainda não há nenhum par. Para entrar numa rede, inicie o Mirelk com o endereço de um nó:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>A sincronizar com a rede…</translation>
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
        <translation>Sacar</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Recompensa de mineração</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>Você não tem notificações</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ENDEREÇO COPIADO PARA A ÁREA DE TRANSFERÊNCIA</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Carteira de depósito</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Carteira spot</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Falha na conexão VPN</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>O modo furtivo foi </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ativado</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativado</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Toque para se conectar&lt;br&gt;com segurança à VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Proteja seus dados com um clique</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Status da conexão</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Veja se você está conectado com segurança&lt;br&gt;ou não. Fique atento à proteção da VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Escolha do local&lt;br&gt;e dados da conexão</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Para continuar, selecione um local na lista de opções disponíveis</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Acesso à carteira</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Acompanhe seu saldo e seus ganhos.&lt;br&gt;Tudo o que você minerou em um só lugar</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Notificações e configurações</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Gerencie alertas e preferências aqui.&lt;br&gt;Configure uma vez e aproveite sempre.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Seu espaço de armazenamento restante&lt;br&gt;aparece aqui</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Pesquise arquivos pelo nome</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Toque e segure para ver opções</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Seu saldo estimado</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>O valor dos criptoativos&lt;br&gt;muda o tempo todo</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Suas transações recentes&lt;br&gt;aparecem aqui</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Toque para criar outra carteira&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Saldos KELT, trocar a carteira&lt;br&gt;ativa</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Etapa </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Sem dados de conexão</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Conexões:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>primeira:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Atualização automática</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Atualizar conexões</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Nenhuma conexão disponível</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Só letras latinas são permitidas</translation>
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
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Continuar como</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Vários perfis compartilham estas credenciais. Escolha com qual entrar.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Toque em qualquer lugar para fechar</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Pressione Esc para fechar</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Depositar KELT na carteira Ostrel</translation>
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
        <translation>Espere: a VPN só funciona enquanto o app está aberto. Sair e perder também sua privacidade?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Ao criar uma conta,
você reconhece que</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Você é o único responsável por manter&lt;br&gt;a segurança das suas credenciais.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>A empresa não pode recuperar o acesso à&lt;br&gt;sua conta se essas credenciais forem perdidas.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Todas as ações feitas com sua conta&lt;br&gt;serão atribuídas a você.</translation>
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
        <translation>Frase de recuperação copiada</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX copiado</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Sua frase de recuperação</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Esta é sua frase de recuperação única de 24 palavras. É a única forma de recuperar o acesso ao seu perfil. Anote-a e guarde-a em um lugar seguro, de preferência offline e longe da vista.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Frase de recuperação</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>Frase HEX (criptografada pelo login e pela senha)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Entendo que, se eu perder minha frase de recuperação, perderei para sempre o acesso ao meu perfil e aos meus fundos</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Entendo que nunca devo compartilhar minha frase de recuperação com ninguém</translation>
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
        <translation>Tem certeza de que deseja excluir este arquivo?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Digite um nome para a carteira</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>O nome da carteira precisa ser mais curto</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renomear carteira</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Voltar para Minhas carteiras</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Aguardando acesso à câmera…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>Nenhuma câmera encontrada neste dispositivo.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>O acesso à câmera foi negado. Permita-o nas configurações do sistema para ler um código.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Aponte a câmera para um QR code de pagamento</translation>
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
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Escolha a pasta de dados do Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Digite o caminho completo de uma pasta, por exemplo %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Escolha uma pasta para os dados do Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Selecione uma pasta para os dados do Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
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
        <translation>Restam menos de 2 GB de armazenamento livre.&lt;br&gt;Para receber recompensas completas, é preciso mais espaço.&lt;br&gt;Caso contrário, o app mudará para o modo de cadeia leve.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Tradução indisponível</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Confirmar exportação</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Confirmar desativação da biometria</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Falha na autenticação biométrica. A configuração não foi alterada</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Isso remove as chaves apenas deste dispositivo. O perfil continua existindo. Informe seu login e senha para confirmar.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Login ou senha incorretos</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Não foi possível excluir o perfil</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Isso remove todos os perfis deste dispositivo e todos os dados do usuário e depois fecha o app. Perfis não exportados não poderão ser recuperados.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Apps usando a VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Sites fora da VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Exportação, nome de usuário, credenciais</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, filtros de conteúdo</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Desbloqueie o app sem digitar sua senha</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Mostrar tutorial</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Percorrer o app novamente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Versão, licenças, links</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Menu de desenvolvedor</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Ferramentas de teste</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Pasta de dados</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Onde o perfil é armazenado</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Pasta de dados alterada. Reinicie o Mirelk para aplicar. Os dados existentes não são movidos.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Movido para Conta</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Opções de entrada</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Bem-vindo de volta</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Crie seu perfil</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Como este dispositivo deve tratar sua sessão</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Vamos entrar no Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Informe seus dados para começar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Primeiro nó</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP do servidor: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Entendo e aceito minha responsabilidade pela segurança da conta</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Permitir entrada automática no próximo uso?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Use apenas em um dispositivo confiável</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Voltar para a entrada?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Já tem uma conta?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Precisa de outro perfil?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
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
        <translation>COMECE A EXPLORAR
A PRIVACIDADE REAL</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>VPNs tradicionais exigem confiança. Nós a tornamos desnecessária: sem logs, sem servidores centrais, cada usuário é um nó.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Descentralizada e realmente anônima</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Sem logs, sem servidores centrais</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Navegue livremente, sem restrições locais</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Acesse qualquer site de qualquer lugar</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privacidade tudo em um</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, armazenamento seguro e mensagens privadas</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Nova carteira criada</translation>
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
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Pastas </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Arquivos recentes</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Ei, conheça as vantagens do armazenamento seguro!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Olá! Aqui você pode guardar seus arquivos pessoais com segurança.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Este é um armazenamento descentralizado: mais seguro que a nuvem ou um disco rígido comum.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Quando você envia um arquivo, ele é dividido em partes.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Cada parte é criptografada e enviada para nós diferentes da rede.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Quando você precisa do arquivo, ele é remontado a partir desses fragmentos criptografados.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Ninguém além de você tem acesso. O arquivo nunca fica guardado em um só lugar nem inteiro no seu dispositivo.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Ninguém além de você sabe o que você guarda.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Nem nós conseguimos ver o conteúdo. Tudo é criptografado diretamente no seu dispositivo.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Você pode enviar arquivos e criar pastas sem se preocupar com a segurança dos dados.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>É prático para guardar documentos, arquivos de mídia ou qualquer informação sensível.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Basta tocar em “Adicionar arquivo” ou “Criar pasta” e enviar o que precisar.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Olá! Descubra por que o Mirelk é melhor que uma VPN comum.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>Com uma VPN comum, seu tráfego fica visível para a empresa dona do serviço.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Ela pode rastrear ou armazenar seus dados.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>O Mirelk não tem servidores centrais.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>A rede é formada pelos dispositivos de outros usuários.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Seu tráfego é criptografado, dividido em partes e encaminhado por dispositivos diferentes.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Assim, ninguém consegue ver aonde você vai nem ligar essa atividade a você.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Além disso, com o Mirelk é tecnicamente impossível passar tráfego ilegal pela sua conexão.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>Com VPNs comuns, principalmente as gratuitas, sua conexão pode ser usada sem você saber para fins de outras pessoas.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Aproveite, não se esqueça de ativar as notificações técnicas e vamos manter contato.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Olá! Esta é sua carteira cripto descentralizada, sem ligação com nenhum dado pessoal.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>É isso que a torna segura.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Se você usa criptomoedas, pode confiar nesta solução.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Ela é ainda mais segura que uma carteira descentralizada típica.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Nossa carteira funciona sobre o DFS e a rede Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Assim, seu endereço IP, sua localização e outros dados pessoais não ficam ligados às suas transações.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Aqui você pode guardar, receber e enviar tokens KELT e outras criptomoedas.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Olá! Se você quer ganhar, pode rodar um nó e ajudar a sustentar a rede Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Parte do tráfego da rede passará pelo seu dispositivo.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>Em troca, você receberá recompensas em tokens KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>É parecido com a mineração de Bitcoin, mas sem cálculos complexos nem hardware especial.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Você simplesmente compartilha seus recursos e ajuda a rede a ficar mais rápida e crescer.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Se quiser saber mais sobre como os nós funcionam e quanto você pode ganhar, encontre todos os detalhes no nosso blog.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Preparando o Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Baixando o Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Recebendo dados da rede...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Aguardando conexão...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>seções</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Verificando a integridade do Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Gerando controles para o Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Baixando atores...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Finalizando...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>atores</translation>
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
        <translation>&lt;br&gt;&lt;br&gt;Clique em &lt;b&gt;OK&lt;/b&gt; para abrir o site.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Atualização necessária&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Baixe a versão mais recente em </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Versões incompatíveis&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>A versão do seu nó é mais nova do que o outro nó suporta. Aguarde a atualização do nó ou use uma versão mais antiga do cliente em </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rede incompatível&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Baixe o cliente atualizado em </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>O endereço da carteira está vazio.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Erro no nome da moeda.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>O valor está vazio.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>O endereço da carteira não é válido.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Usuário %1 não encontrado.
Verifique se o nome de usuário está correto e tente novamente.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Sem carteira</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Os dados de importação estão vazios</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Login e senha estão vazios.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>O nome de usuário ou a senha informados estão incorretos. Tente novamente.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Os dados JSON estão vazios</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Erro de importação</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Falha na importação: acesso ao arquivo</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Falha na importação: conteúdo do arquivo</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Falha na importação: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Perfil importado com sucesso!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Falha na exportação: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Falha na exportação: caminho do arquivo</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Falha na exportação: acesso ao arquivo</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Falha na exportação: gravação do arquivo</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Perfil salvo em arquivo com sucesso!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Nenhum filtro selecionado</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Baixando… %1 de %2 listas no disco</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Nenhum log encontrado</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Espaço livre insuficiente</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Escolher uma pasta</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Abrir arquivos</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Abrir um arquivo</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Esta pasta está vazia</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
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
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>OK</translation>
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
        <translation>Toque aqui</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clique aqui</translation>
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
        <translation>20 de maio, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Carteiras</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Um relatório tem no máximo %1 imagens</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Relatório de bug enviado! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erro: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Erro: não foi possível salvar a imagem editada</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Informe seu token de API do Tracker para enviar relatórios de bug.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>O rastreador de bugs não está configurado</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Obtenha seu token em</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Relatório de bug</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Descrição (opcional)</translation>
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
        <translation>O rastreador de bugs não está configurado</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>Um relatório tem no máximo %1 imagens</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Uma imagem tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Resposta inesperada do servidor: sem ID do problema</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Transações recentes</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Nenhuma transação</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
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
        <translation>Recompensa de mineração</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emissão</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Detalhes da transferência</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Valor copiado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Remetente copiado</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Destinatário copiado</translation>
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
        <translation>Seção</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Seção copiada</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Data copiada</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Recompensa de mineração</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Emissão</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprovada</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Voltar para Minhas carteiras</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Transação concluída!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Falha na transação!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;para a versão &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>ou baixe em</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Atualizar o app</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>O nome de usuário deve ter mais de 5 caracteres</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>O nome de usuário deve ter menos de 30 caracteres</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>O nome de usuário não pode começar com um dígito</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>O nome de usuário só pode conter letras, números, sublinhado e ponto</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>O nome de usuário não pode começar nem terminar com sublinhado ou ponto</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>O nome de usuário não pode ter sublinhados ou pontos seguidos</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>O nome de usuário deve ter pelo menos 2 letras</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>O nome de usuário não pode parecer um nome de domínio</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>O nome de usuário contém palavras proibidas</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>O nome de usuário não pode conter nomes oficiais ou de marcas</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Este nome de usuário já existe</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Abecásia</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afeganistão</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Ilhas Åland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albânia</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Argélia</translation>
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
        <translation>Antígua e Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armênia</translation>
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
        <translation>Áustria</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijão</translation>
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
        <translation>Bahrein</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Ilhas Baleares</translation>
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
        <translation>País Basco</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bélgica</translation>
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
        <translation>Bermudas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butão</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolívia</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Bonaire, Santo Eustáquio e Saba</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Bonaire</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bósnia e Herzegovina</translation>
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
        <translation>Colúmbia Britânica</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Território Britânico do Oceano Índico</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Ilhas Virgens Britânicas</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgária</translation>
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
        <translation>Camboja</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camarões</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>Ilhas Canárias</translation>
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
        <translation>Ilhas Cayman</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>República Centro-Africana</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Ceuta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chade</translation>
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
        <translation>Ilhas Cocos</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Ilha Cocos</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colômbia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Ilhas Cook</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Córsega</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croácia</translation>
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
        <translation>Chipre</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tchéquia</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>República Tcheca</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>República Democrática do Congo</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>República Democrática do Congo</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibuti</translation>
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
        <translation>Timor-Leste</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor-Leste</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Equador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egito</translation>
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
        <translation>Guiné Equatorial</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreia</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estônia</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiópia</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>União Europeia</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Ilhas Malvinas</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Ilhas Faroé</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlândia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polinésia Francesa</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabão</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Ilhas Galápagos</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gâmbia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Geórgia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemanha</translation>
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
        <translation>Grécia</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenlândia</translation>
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
        <translation>Guiné-Bissau</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Guiné-Bissau</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guiné</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guiana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Havaí</translation>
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
        <translation>Hungria</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islândia</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Índia</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésia</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Irã</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraque</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Ilha de Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Costa do Marfim</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordânia</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Cazaquistão</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Quênia</translation>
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
        <translation>Quirguistão</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letônia</translation>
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
        <translation>Libéria</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Líbia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituânia</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Macau</translation>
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
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malásia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivas</translation>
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
        <translation>Ilhas Marshall</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Ilha Marshall</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinica</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritânia</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurício</translation>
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
        <translation>Micronésia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldávia</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Mônaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongólia</translation>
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
        <translation>Marrocos</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Moçambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mianmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namíbia</translation>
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
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nova Zelândia</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicarágua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Níger</translation>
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
        <translation>Ilha Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Coreia do Norte</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Chipre do Norte</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Ilhas Marianas do Norte</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Ilhas Marianas do Norte</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omã</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Ilhas Órcades</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Ossétia</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Paquistão</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>Territórios Palestinos</translation>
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
        <translation>Papua-Nova Guiné</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguai</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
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
        <translation>Ilhas Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polônia</translation>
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
        <translation>Catar</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>Rapa Nui</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Macedônia do Norte</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>República da Macedônia</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>República do Congo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romênia</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rússia</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Ilha de Saba</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Saara Ocidental</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>República Árabe Saaraui Democrática</translation>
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
        <translation>Sardenha</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arábia Saudita</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Escócia</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Sérvia</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seicheles</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Serra Leoa</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapura</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>Santo Eustáquio</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Sint Maarten</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Eslováquia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Eslovênia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Ilhas Salomão</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somália</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Somalilândia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>África do Sul</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Coreia do Sul</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Sudão do Sul</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>São Bartolomeu</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>São Bartolomeu</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Santa Lúcia</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Santa Lúcia</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>São Vicente e Granadinas</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>São Vicente e Granadinas</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudão</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Essuatíni</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Suazilândia</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suécia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suíça</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Síria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjiquistão</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzânia</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tailândia</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>Tibete</translation>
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
        <translation>Transnístria</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad e Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunísia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquia</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turcomenistão</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Ilhas Turcas e Caicos</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Ilhas Turcas e Caicos</translation>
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
        <translation>Ucrânia</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Emirados Árabes Unidos</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Nações Unidas</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguai</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbequistão</translation>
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
        <translation>Cidade do Vaticano</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnã</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>Ilhas Virgens Americanas</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Ilhas Virgens</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>País de Gales</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Iêmen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zâmbia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbábue</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Ilha Christmas</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guiana Francesa</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Terras Austrais Francesas</translation>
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
        <translation>Nova Caledônia</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>São Martinho</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>São Pedro e Miquelão</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis e Futuna</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Santa Helena</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Ilhas Geórgia do Sul e Sandwich do Sul</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>São Cristóvão e Névis</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard e Jan Mayen</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Ilhas Menores Distantes dos Estados Unidos</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>A conexão está na fase final. Ela não pode mais ser interrompida.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Nenhum local é oferecido ainda. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>nós</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nó</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Conheça a segurança reforçada do Mirelk em 40 segundos!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Os apps desligados aqui ficam fora da VPN: seu provedor pode ver o tráfego deles. Vale após reconectar</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Pesquisar apps</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Todos pela VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Todos diretos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Pela VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Fora da VPN</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Digite o endereço de um site, p. ex. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Estes sites ficam fora da VPN, então seu provedor pode vê-los. Subdomínios incluídos. Alguns navegadores ainda podem enviar um site pela VPN. Vale após reconectar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>não aplicado</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Não configurado</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n ativado</numerusform>
            <numerusform>%n ativados</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Configurações de VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Servidores extras escondem seu IP real do nó de saída. Mais lento, mais privado</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Qual servidor resolve os endereços dos sites</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Filtros de conteúdo</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Anúncios, malware, apostas, sites adultos</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Apps usando a VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Sites fora da VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Otimizando o armazenamento...&lt;br&gt;Aguarde...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>O modo seguro está ativo.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>A transação </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> foi aprovada.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> não foi aprovada.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Transação enviada para aprovação.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Psiu, temos um guia da carteira para você.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Saiba mais sobre mineração.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Nenhum par ligado: os saldos aguardam a rede.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>A cadeia está a ser sincronizada: os saldos virão a seguir.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Parar mineração</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Iniciar mineração</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Sacar</translation>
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
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ENDEREÇO COPIADO PARA A ÁREA DE TRANSFERÊNCIA</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renomear carteira</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ENDEREÇO COPIADO PARA A ÁREA DE TRANSFERÊNCIA</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Renomear carteira</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Carteiras</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>O nome da carteira não foi guardado: a rede ainda não foi alcançada.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Recebeu %1 KELT em recompensas de mineração</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Recebeu %1 KELT cunhados</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Recebeu %1 KELT do utilizador %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Enviou %1 KELT ao utilizador %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Recebeu %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>COMECE A EXPLORAR
A PRIVACIDADE REAL</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>VPNs tradicionais exigem confiança. Nós a tornamos desnecessária: sem logs, sem servidores centrais, cada usuário é um nó.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Descentralizada e realmente anônima</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Sem logs, sem servidores centrais</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Navegue livremente, sem restrições locais</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Acesse qualquer site de qualquer lugar</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Privacidade tudo em um</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, armazenamento seguro e mensagens privadas</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>Já tenho um perfil</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Voltar para Minhas carteiras</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Você está tentando enviar fundos para a mesma carteira</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Confirmar pagamento</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Sacar para</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Não é um endereço de carteira</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Valor recebido</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Taxa de rede</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Sincronizando a carteira: o envio ficará disponível quando o saldo estiver atualizado</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Escolha a carteira de onde envia</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Introduza um montante que a carteira tenha</translation>
    </message>
</context>
</TS>
