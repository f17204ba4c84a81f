<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>О приложении</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>На платформе Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Сторонние лицензии</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Имя пользователя удалено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Имя пользователя сохранено</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Сменить имя пользователя</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Это имя публичное: по нему вас находят другие, и оно уникально во всей сети. Позже его можно изменить.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>От 6 до 30 символов · латинские буквы, цифры, точка и подчёркивание · не менее двух букв · не может начинаться с цифры, точки или подчёркивания</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Загрузить файл</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Загрузить файл</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>Рекламный идентификатор пуст (отладочная сборка, ещё не получен или ограничен пользователем)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>Идентификатор AppsFlyer пуст (отладочная сборка или SDK не запущен)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Атрибуции пока нет (отладочная сборка, или SDK её ещё не сообщил)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Все данные скопированы в буфер обмена</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Нет данных AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Атрибуция</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Рекламный идентификатор</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>Идентификатор AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Источник установки</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Конверсии AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Назад к моему кошельку</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Примерный баланс</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Текущий баланс</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Майнинг активен</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Остановить майнинг</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Начать майнинг</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Запрашивается при автоматическом входе и перед экспортом профиля</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Защищает сессию, уже сохранённую на этом устройстве: приложение запрашивает отпечаток пальца или лицо перед автоматическим входом и перед выдачей копии профиля.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Это не заменяет пароль и само ничего не шифрует — ручной вход работает как прежде.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>использовано из</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Быстрое подключение</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Блокировка рекламы включена</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Не удаётся подключиться: служба Tarvel VPN не запущена.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN отключён. Служба VPN неожиданно остановилась.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Не удалось запустить локальный фильтр</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>VPN-соединение потеряно: его цепочка больше не выходит в интернет.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>VPN-соединение потеряно: служба VPN остановилась.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>VPN-соединение потеряно: нет интернета через его цепочку.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>VPN-соединение завершено: слишком долго не было трафика.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Не удалось восстановить VPN-соединение: нет интернета через его цепочку.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Ваш трафик остаётся заблокированным, пока вы не подключитесь снова или не отключитесь.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Ваш трафик не защищён, пока вы не подключитесь снова.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>ПОДКЛЮЧЕНИЕ</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN ПОДКЛЮЧЁН</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN НЕ ПОДКЛЮЧЁН</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Блокировать рекламу</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Скрывает бо́льшую часть рекламы в приложениях и на сайтах</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite останавливает крупные рекламные сети, включая Google. Pro добавляет «длинный хвост», а также трекеры и скрытую аналитику</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Блокировать вредоносное ПО и фишинг</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Защищает от мошеннических и заражённых сайтов, которые крадут пароли и деньги</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite охватывает давно известные угрозы. Pro обновляется ежедневно и ловит новые мошеннические сайты до того, как они распространятся</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Блокировать азартные игры</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Блокирует сайты казино и ставок</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Блокировать сайты для взрослых</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Скрывает сайты для взрослых. Полезно на семейных устройствах</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite охватывает известные сайты. Pro ловит также зеркала и «длинный хвост», который пропускает Lite</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Блокирует нежелательный контент во всех приложениях, пока VPN подключён. Списки Lite работают мгновенно и незаметно; списки Pro блокируют гораздо больше и немного замедляют подключение</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Не настроено</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Изменения вступят в силу после переподключения</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Списки Pro содержат сотни тысяч доменов — подключение занимает чуть больше времени, а приложение использует больше ресурсов</translation>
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
        <translation>Если сайт перестал работать, верните его фильтр в режим Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Случайное подключение</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>любой доступный</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>узлов</translation>
    </message>
    <message>
        <source>node</source>
        <translation>узел</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Папка без названия</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Это имя или символ токена зарезервированы</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Это имя или символ токена недопустимы</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Задайте имя токена</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Задайте символ токена</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Задайте количество токенов</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Управляющий адрес</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Создать цвет</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Создать токен</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Не удалось создать кошелёк.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Создать новый кошелёк</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Название кошелька</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необязательно</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Монета кошелька</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Текущий логин или пароль неверен</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Логин и пароль изменены</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Логин и пароль</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Они нигде не хранятся: это ключ, которым зашифрован ваш профиль. При их смене профиль заново шифруется на этом устройстве.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Текущий логин</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Новый логин</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Повторите новый пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Экспортированный HEX изменится</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Экспортируйте его заново после изменения. Сид-фраза останется прежней.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Удалить эту папку?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Отключить профиль</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Профиль будет удалён только с этого устройства. Сам профиль не удаляется: он живёт в сети, и вы сможете снова войти на любом устройстве с помощью сид-фразы, файла или HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Записи, уже опубликованные в сети, остаются там — у распределённого реестра нет владельца, который мог бы их отозвать.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Сохраните сид-фразу, файл или HEX: по этой копии вы войдёте снова. Без неё вернуться в этот профиль невозможно.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Отключить на этом устройстве</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Назад к «Мои кошельки»</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>АДРЕС СКОПИРОВАН В БУФЕР ОБМЕНА</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Не удалось подготовить изображение</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Показать на весь экран</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Запрашиваемая сумма (необязательно)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Адрес для пополнения</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Поделиться адресом</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Изображение адреса готово.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>ИЗОБРАЖЕНИЕ СКОПИРОВАНО В БУФЕР ОБМЕНА</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Меню разработчика</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Переключатели и экраны для тестирования. Они меняют поведение приложения — не трогайте их, если не знаете, что они делают.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Включить Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Отправлять отчёты о сбоях и ошибках в трекер задач</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Узлы, с которыми этот узел сейчас общается</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Читать журнал текущего запуска в приложении</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Экспорт журналов</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Выбрать запуск и поделиться его файлом журнала</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Атрибуция</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Откуда, по данным, пришла эта установка</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Фильтры контента</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Какие списки блокировки дошли до туннеля и когда</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Удалить профили и все пользовательские данные</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Стирает все профили на этом устройстве и закрывает приложение</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Меню разработчика</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Включить Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Экспорт журналов</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Ожидание подключения к сети</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> ГБ</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> МБ</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлы</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Не удалось удалить файл</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Пока нет ни одного узла-партнёра. Как подключиться к сети, сказано на странице «Локации».</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Недопустимый путь экспорта</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Недостаточно свободного места для экспорта файла</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Не удалось экспортировать файл</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Файл уже существует по указанному пути</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Файл экспортирован</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Недопустимый владелец</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Не удалось создать папку</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Родительская папка не найдена</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Родительский элемент не является папкой</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Недопустимое имя папки</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Не удалось удалить папку</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Введите адрес DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Этот DNS-сервер не отвечает</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Свой DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Адрес DNS, например</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>DNS-сервер преобразует имена сайтов в адреса. Запросы остаются внутри туннеля; фильтрующие серверы также блокируют вредоносное ПО или контент для взрослых во всех приложениях</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Ваш собственный сервер</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>По умолчанию — без настройки</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Перетащите файл сюда для загрузки</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Папка пуста</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Хранилище пусто</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>добавьте первый файл</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>Ваш IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>фраза</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Фраза восстановления скопирована</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX скопирован</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Профиль экспортирован.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Выберите папку для файла профиля</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Сохранить здесь</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Экспорт в файл</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Экспорт в HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Экспорт во фразу</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Зашифрованный файл. Любой, у кого есть он и ваши учётные данные, может войти от вашего имени.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Одна строка, зашифрованная вашими текущими логином и паролем. Измените любой из них — и строка перестанет работать.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 слова по порядку. Они сами восстанавливают профиль, каким бы ни был пароль.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Привязано к вашим текущим логину и паролю.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Изменить их</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Я понимаю, что данные моего кошелька будут надёжно зашифрованы моими логином и паролем.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Я понимаю, что, потеряв файл восстановления, я навсегда потеряю доступ к кошельку и средствам.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Я понимаю, что, потеряв %1 восстановления, я навсегда потеряю доступ к кошельку и средствам.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Я понимаю, что никогда и никому не должен передавать %1 восстановления</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Экспорт профиля</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Копировать %1 восстановления</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Фраза</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Экспорт профиля</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Копия профиля позволяет любому, у кого она есть, войти от вашего имени. Храните её там, куда есть доступ только у вас.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Файлом</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Зашифрованный файл .profile, который вы храните в надёжном месте</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Фразой</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 слова, чтобы записать. Не меняется при смене пароля</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>В HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Одна строка, привязанная к текущим логину и паролю</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Подтвердите экспорт</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Чтобы безопасно пользоваться кошельком и легче его восстановить, экспортируйте профиль и сохраните его в надёжном месте:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Экспорт профиля...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Пропустить&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Экспорт профиля</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Сохраните копию, из которой можно восстановить этот профиль</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Публичное имя, по которому вас находят</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Логин и пароль</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Смените пару, которой зашифрован профиль</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Выйти на этом устройстве, профиль сохранится</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Отключить профиль</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Удалить его ключи только с этого устройства</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Файл зашифрован</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Файл расшифрован</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Соглашение о неразглашении 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 МБ</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 мая, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Недостаточно свободного места для загрузки файла</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Имя уже занято</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>ещё ничего не загружено</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>обновлено %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>ещё не загружено</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>загружено %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>проверено %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Фильтры контента</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Списки на диске</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Настроенные списки</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Фильтры не включены</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Обновить принудительно</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Папка создана: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Папка удалена</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Экспорт во фразу</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Экспорт в HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Экспорт в файл</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Трафик заблокирован: VPN-соединение потеряно</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Скрыть награды за майнинг</translation>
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
        <translation>Файл профиля</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Сид-фраза</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Не удаётся проверить фразу</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Неверный HEX, логин или пароль</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Неверная фраза</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Назад ко входу</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Восстановите профиль</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Задайте учётные данные</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Выберите, как вы сохранили профиль</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Это новые учётные данные для этого устройства</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Введите логин и пароль этого файла</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Вставьте HEX, экспортированный из этого профиля</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Выберите экспортированный файл .profile</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Введите все 24 слова по порядку</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 слова, которые вы записали</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Экспортированная строка, защищённая логином и паролем</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Файл .profile, экспортированный из приложения</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 из 24 слов</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Введите HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Выберите файл профиля для импорта</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Выбрать файл...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Восстановить профиль</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Не удалось прочитать ключ: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Не удалось записать ключ: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Не удалось удалить ключ: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Сторонние лицензии</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Недостаточно места.
Можно включить только облегчённый режим</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Изменения вступят в силу после перезапуска</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Облегчённая цепочка</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Доступное место</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> ГБ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Загрузка хранилища...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Локальный блокировщик рекламы</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Блокировка рекламы Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Локальная фильтрация не настроена: нет списков фильтров для загрузки.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>локально, ваше местоположение</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>не настроено</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Выберите регион для подключения</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>локально, ваше местоположение</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Выберите регион для подключения</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Выберите страну, и мы подключим вас к её серверам</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Пока ни один узел VPN не предлагает страну.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Выберите регион для подключения</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Пока ни один узел VPN не предлагает страну.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Экспорт журналов</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Нажмите на файл, чтобы поделиться им</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Журналы не найдены</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>последний</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Этот поиск занимает слишком много времени</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Старые строки убраны из этого представления; файл журнала их сохраняет.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Поиск по журналам...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Журнал: текст скопирован.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Журнал: функция скопирована.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>публичный</translation>
    </message>
    <message>
        <source>test</source>
        <translation>тестовый</translation>
    </message>
    <message>
        <source>local</source>
        <translation>локальный</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Неверный e-mail или пароль</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Введённый e-mail или пароль неверны. Проверьте учётные данные и попробуйте снова.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Профили не найдены</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Подходящих профилей не найдено.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Подтвердите вход</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Разрешить автоматический вход в следующий раз?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Идёт преобразование файлов…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Если включить этот параметр, приложение запомнит ваши учётные данные и в следующий раз выполнит вход автоматически.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Используйте это только на личном доверенном устройстве.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Ошибка входа</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Биометрия</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Использовать %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Использовать биометрию</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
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
        <translation>Свой</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Отчёты об ошибках приостановлены, пока на экране слова восстановления или ключ</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Доступ к необходимым разрешениям не предоставлен.&lt;br&gt;
            Приложение не может продолжить работу и будет закрыто.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Не выключать VPN</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android может остановить VPN в фоне для экономии заряда. Разрешите Mirelk работать без ограничений, чтобы соединение не прерывалось</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Больше не спрашивать</translation>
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
        <translation>Локации</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Кошелёк</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Оповещения</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk уже запущен.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Одновременно может работать только один экземпляр приложения.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>Майнинг</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Недостаточно места.
Можно включить только облегчённый режим</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Будет загружена полная цепочка. Готовы начать майнинг?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Загруженные данные цепочки будут удалены. Действительно остановить майнинг?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Загрузка полной цепочки начата</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Майнинг остановлен</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Создание контрольных точек Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Сеть активна</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Подключение к сети...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Сеть </translation>
    </message>
    <message>
        <source>active</source>
        <translation>активна</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>неактивна</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>Мои кошельки</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Общая стоимость</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Добавить кошелёк</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Пока нет ни одного узла-партнёра. Чтобы подключиться к сети, запустите Mirelk с адресом узла:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Синхронизация с сетью…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Зачислено</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Вывести</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Награда за майнинг</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>У вас нет уведомлений</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>АДРЕС СКОПИРОВАН В БУФЕР ОБМЕНА</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Кошелёк для пополнения</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Спотовый кошелёк</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Не удалось подключиться к VPN</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Режим невидимости </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>включён</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>выключен</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Нажмите, чтобы безопасно&lt;br&gt;подключиться к VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Защитите данные одним нажатием</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Состояние подключения</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Проверьте, защищено ли подключение&lt;br&gt;или нет. Следите за защитой VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Выбор локации&lt;br&gt;и сведения о подключении</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Чтобы продолжить, выберите локацию из списка доступных вариантов</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Доступ к кошельку</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Следите за балансом и доходом.&lt;br&gt;Всё добытое — в одном месте</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Уведомления и настройки</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Управляйте оповещениями и параметрами здесь.&lt;br&gt;Настройте один раз — пользуйтесь всегда.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Здесь показано оставшееся&lt;br&gt;место в хранилище</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Поиск файлов по имени</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Нажмите и удерживайте, чтобы открыть параметры</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Ваш примерный баланс</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Стоимость криптоактивов&lt;br&gt;постоянно меняется</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Здесь появляются&lt;br&gt;ваши последние транзакции</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Нажмите, чтобы создать ещё один кошелёк&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Балансы KELT, смена активного&lt;br&gt;кошелька</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Шаг </translation>
    </message>
    <message>
        <source> of </source>
        <translation> из </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>Нет данных о подключениях</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Подключения:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>первый:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Автообновление</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Обновить подключения</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Нет доступных подключений</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Допускаются только латинские буквы</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>Галерея</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>Продолжить как</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Эти учётные данные подходят к нескольким профилям. Выберите, с каким войти.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Нажмите в любом месте, чтобы закрыть</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Нажмите Esc, чтобы закрыть</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Пополнить кошелёк Ostrel в KELT</translation>
    </message>
</context>
<context>
    <name>QualitySignal</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Wait — the VPN only runs while the app is open. Quit and your privacy goes too?</source>
        <translation>Подождите: VPN работает, только пока открыто приложение. Выйти и лишиться приватности?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Создавая учётную запись,
вы признаёте, что</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Вы несёте единоличную ответственность&lt;br&gt;за безопасность своих учётных данных.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Компания не сможет восстановить доступ к&lt;br&gt;вашей учётной записи, если эти данные утеряны.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Все действия, выполненные с вашей учётной записи,&lt;br&gt;будут приписаны вам.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>Фраза восстановления скопирована</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX скопирован</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Ваша фраза восстановления</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Это ваша уникальная фраза восстановления из 24 слов. Только с ней можно восстановить доступ к профилю. Запишите её и храните в надёжном месте — лучше офлайн и вдали от посторонних глаз.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Фраза восстановления</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX-фраза (зашифрована логином и паролем)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Я понимаю, что, потеряв фразу восстановления, я навсегда потеряю доступ к профилю и средствам</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Я понимаю, что никогда и никому не должен передавать фразу восстановления</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Удалить этот файл?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Введите название кошелька</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Название кошелька должно быть короче</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Переименовать кошелёк</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Назад к «Мои кошельки»</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Ожидание доступа к камере…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>На этом устройстве не найдена камера.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Доступ к камере запрещён. Разрешите его в настройках системы, чтобы отсканировать код.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Наведите камеру на QR-код для оплаты</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Выберите папку данных Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Введите полный путь к папке, например %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Выберите папку для данных Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Использовать эту папку</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Выберите папку для данных Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Осталось меньше 2 ГБ свободного места.&lt;br&gt;Чтобы получать полные награды, нужно больше места.&lt;br&gt;Иначе приложение перейдёт в режим облегчённой цепочки.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Перевод недоступен</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Подтвердите экспорт</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Подтвердите отключение биометрии</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Биометрическая проверка не удалась. Параметр не изменён</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Ключи будут удалены только с этого устройства. Сам профиль сохранится. Введите логин и пароль для подтверждения.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Неверный логин или пароль</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Не удалось удалить профиль</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Будут удалены все профили на этом устройстве и все пользовательские данные, затем приложение закроется. Неэкспортированные профили восстановить нельзя.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Приложения через VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Сайты в обход VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Экспорт, имя пользователя, учётные данные</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, фильтры контента</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Разблокировка приложения без ввода пароля</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Показать обучение</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Пройти знакомство с приложением снова</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О приложении</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Версия, лицензии, ссылки</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Меню разработчика</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Инструменты для тестирования</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Папка данных</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Где хранится профиль</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Папка данных изменена. Перезапустите Mirelk, чтобы применить изменение. Имеющиеся данные не переносятся.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Перенесено в «Учётная запись»</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Параметры входа</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>С возвращением</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Создайте профиль</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Как это устройство должно обращаться с вашей сессией</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Входите в Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Введите данные, чтобы начать</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Первый узел</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP сервера: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Недопустимый IP-адрес</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Я понимаю и принимаю ответственность за безопасность учётной записи</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Разрешить автоматический вход в следующий раз?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Используйте только на доверенном устройстве</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Вернуться ко входу?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Уже есть учётная запись?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет учётной записи?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Создать учётную запись</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Нужен другой профиль?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ОТКРОЙТЕ
НАСТОЯЩУЮ ПРИВАТНОСТЬ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Обычные VPN требуют доверия. Мы делаем его ненужным: никаких журналов, никаких центральных серверов, каждый пользователь — узел.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Децентрализованно и по-настоящему анонимно</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Никаких журналов и центральных серверов</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Свободный интернет без местных ограничений</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Любой сайт из любой точки</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Приватность «всё в одном»</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, защищённое хранилище и личные сообщения</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Новый кошелёк создан</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Папки </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Недавние файлы</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Привет! Узнайте о преимуществах защищённого хранилища!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Привет! Здесь можно безопасно хранить личные файлы.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Это децентрализованное хранилище — надёжнее облака или обычного жёсткого диска.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Когда вы загружаете файл, он делится на части.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Каждая часть шифруется и отправляется на разные узлы сети.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Когда файл нужен, он собирается из этих зашифрованных фрагментов.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Доступ к нему есть только у вас. Файл никогда не хранится в одном месте и целиком на вашем устройстве.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Никто, кроме вас, не знает, что вы храните.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Даже мы не видим содержимое. Всё шифруется прямо на вашем устройстве.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Загружайте файлы и создавайте папки, не беспокоясь о безопасности данных.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Удобно хранить документы, медиафайлы и любую конфиденциальную информацию.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Просто нажмите «Добавить файл» или «Создать папку» и загрузите нужное.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Привет! Узнайте, чем Mirelk лучше обычного VPN.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>При обычном VPN ваш трафик виден компании, которой принадлежит сервис.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Она может отслеживать или хранить ваши данные.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>У Mirelk нет центральных серверов.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Сеть состоит из устройств других пользователей.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Ваш трафик шифруется, делится на части и проходит через разные устройства.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Поэтому никто не видит, куда вы заходите, и не может связать эту активность с вами.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Кроме того, в Mirelk технически невозможно пропустить незаконный трафик через ваше подключение.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>В обычных VPN, особенно бесплатных, ваше подключение могут без вашего ведома использовать в чужих целях.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Пользуйтесь с удовольствием, не забудьте включить технические уведомления — будем на связи.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Привет! Это ваш децентрализованный криптокошелёк, не связанный ни с какими личными данными.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Именно это делает его безопасным.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Если вы пользуетесь криптовалютой, на это решение можно смело положиться.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Он даже надёжнее типичного децентрализованного кошелька.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Наш кошелёк работает на DFS и сети Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Поэтому ваш IP-адрес, местоположение и другие личные данные не связаны с вашими транзакциями.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Здесь можно хранить, получать и отправлять токены KELT и другие криптовалюты.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Привет! Если хотите зарабатывать, запустите узел и поддержите сеть Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Часть сетевого трафика будет проходить через ваше устройство.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>За это вы будете получать награды в токенах KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Это похоже на майнинг биткоина, но без сложных вычислений и специального оборудования.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Вы просто делитесь ресурсами и помогаете сети работать быстрее и расти.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Подробнее о том, как работают узлы и сколько можно заработать, читайте в нашем блоге.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Подготовка Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Загрузка Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Получение данных из сети...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Ожидание подключения...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>секций</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Проверка целостности Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Создание контрольных точек Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Загрузка акторов...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Завершение...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>акторов</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Нажмите &lt;b&gt;ОК&lt;/b&gt;, чтобы открыть сайт.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Требуется обновление&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Скачайте последнюю версию с </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Несовпадение версий&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Версия вашего узла новее, чем поддерживает другой узел. Дождитесь обновления узла или используйте более старую версию клиента с </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Несовместимость сети&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Скачайте обновлённый клиент с </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Адрес кошелька пуст.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Ошибка в названии монеты.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Сумма не указана.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Адрес кошелька недействителен.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Пользователь %1 не найден.
Проверьте имя пользователя и попробуйте снова.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Нет кошелька</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Данные для импорта пусты</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Логин и пароль не указаны.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Введённое имя пользователя или пароль неверны. Попробуйте снова.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Данные JSON пусты</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Импорт не выполнен: доступ к файлу</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Импорт не выполнен: содержимое файла</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Импорт не выполнен: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Профиль успешно импортирован!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Экспорт не выполнен: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Экспорт не выполнен: путь к файлу</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Экспорт не выполнен: доступ к файлу</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Экспорт не выполнен: запись файла</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Профиль сохранён в файл!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Фильтры не выбраны</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Загрузка… %1 из %2 списков на диске</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Журналы не найдены</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Недостаточно свободного места</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Эта папка пуста</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>НОВОЕ</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>Нажмите здесь</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Щёлкните здесь</translation>
    </message>
</context>
<context>
    <name>TourSampleRow</name>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 МБ</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 мая, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Кошельки</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>В отчёте не больше %1 изображений</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Отчёт об ошибке отправлен! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Ошибка: не удалось сохранить отредактированное изображение</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Введите API-токен Tracker, чтобы отправлять отчёты об ошибках.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Трекер ошибок не настроен</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Получите токен на</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Описание (необязательно)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Трекер ошибок не настроен</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>В отчёте не больше %1 изображений</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Изображение больше %1 МиБ</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Неожиданный ответ сервера: нет идентификатора задачи</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Последние транзакции</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Нет транзакций</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Награда за майнинг</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Выпуск</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Сведения о переводе</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Сумма скопирована</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Отправитель скопирован</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Получатель скопирован</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Хеш</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Хеш скопирован</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Секция</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Секция скопирована</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Дата скопирована</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Награда за майнинг</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Выпуск</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Одобрена</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обрабатывается</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не выполнена</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Назад к «Мои кошельки»</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Транзакция выполнена!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Транзакция не выполнена!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;до версии &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>или скачайте с</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Обновить приложение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Имя пользователя должно быть длиннее 5 символов</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Имя пользователя должно быть короче 30 символов</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Имя пользователя не может начинаться с цифры</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Имя пользователя может содержать только буквы, цифры, подчёркивание и точку</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Имя пользователя не может начинаться или заканчиваться подчёркиванием или точкой</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Имя пользователя не может содержать идущие подряд подчёркивания или точки</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Имя пользователя должно содержать не менее 2 букв</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Имя пользователя не может выглядеть как доменное имя</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Имя пользователя содержит запрещённые слова</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Имя пользователя не может содержать официальные названия или названия брендов</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Такое имя пользователя уже существует</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Абхазия</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Афганистан</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Аландские острова</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албания</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Алжир</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Американское Самоа</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Андорра</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Ангола</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Ангилья</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Антигуа и Барбуда</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Армения</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Аруба</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрия</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Азербайджан</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Азорские острова</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Багамы</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Бахрейн</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Балеарские острова</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Бангладеш</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Барбадос</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>Страна Басков</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Беларусь</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Бельгия</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Белиз</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Бенин</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Бермуды</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Бутан</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Боливия</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Бонэйр, Синт-Эстатиус и Саба</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Бонэйр</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Босния и Герцеговина</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Ботсвана</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Британская Колумбия</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Британская территория в Индийском океане</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Британские Виргинские острова</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Бруней</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгария</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Буркина-Фасо</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Бурунди</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Камбоджа</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Камерун</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>Канарские острова</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Кабо-Верде</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Кабо-Верде</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Каймановы острова</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Центральноафриканская Республика</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>Сеута</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Чад</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чили</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Кокосовые острова</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Кокосовый остров</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Колумбия</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Коморы</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Острова Кука</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>Корсика</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Коста-Рика</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хорватия</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Куба</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>Кюрасао</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Кипр</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Чехия</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чешская Республика</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Демократическая Республика Конго</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Демократическая Республика Конго</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Дания</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Джибути</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Доминика</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Доминиканская Республика</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Восточный Тимор</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Восточный Тимор</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Эквадор</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Египет</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Сальвадор</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Англия</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Экваториальная Гвинея</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Эритрея</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Эстония</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Эфиопия</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Европейский союз</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Фолклендские острова</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Фарерские острова</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Фиджи</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финляндия</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Французская Полинезия</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Габон</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Галапагосские острова</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Гамбия</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузия</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Гана</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Гибралтар</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греция</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Гренландия</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Гренада</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Гуам</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Гватемала</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Гернси</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Гвинея-Бисау</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Гвинея-Бисау</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Гвинея</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Гайана</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Гаити</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Гавайи</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Гондурас</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Гонконг</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Венгрия</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Исландия</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Индонезия</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Иран</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ирак</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ирландия</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Остров Мэн</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Израиль</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Кот-д’Ивуар</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ямайка</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Джерси</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Иордания</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кения</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Кирибати</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>Косово</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Кувейт</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Киргизия</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Лаос</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвия</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Ливан</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Лесото</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Либерия</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Ливия</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Лихтенштейн</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Литва</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Люксембург</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Макао</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Мадагаскар</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>Мадейра</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Малави</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Малайзия</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Мальдивы</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Мали</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Мальта</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Маршалловы Острова</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Маршалловы Острова</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Мартиника</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Мавритания</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Маврикий</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>Мелилья</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Микронезия</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Молдова</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Монако</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголия</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Черногория</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Монтсеррат</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Марокко</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Мозамбик</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Мьянма</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Намибия</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>НАТО</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Науру</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Непал</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Новая Зеландия</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Никарагуа</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Нигер</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Нигерия</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Ниуэ</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Остров Норфолк</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Северная Корея</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Северный Кипр</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Северные Марианские острова</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Северные Марианские острова</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Оман</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Оркнейские острова</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Осетия</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Пакистан</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Палау</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>Палестинские территории</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>Палестина</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Панама</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Папуа — Новая Гвинея</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Парагвай</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Перу</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Филиппины</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Питкэрн</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Острова Питкэрн</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португалия</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Пуэрто-Рико</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Катар</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>Рапануи</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Северная Македония</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Республика Македония</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Республика Конго</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румыния</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Россия</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Остров Саба</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Западная Сахара</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Сахарская Арабская Демократическая Республика</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Самоа</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Сан-Марино</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Сан-Томе и Принсипи</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Сан-Томе и Принсипи</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Сардиния</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудовская Аравия</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Шотландия</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Сенегал</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Сербия</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Сейшелы</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Сьерра-Леоне</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сингапур</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>Синт-Эстатиус</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Синт-Мартен</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словакия</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словения</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломоновы Острова</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Сомали</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Сомалиленд</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Южная Африка</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Южная Корея</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Южный Судан</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Шри-Ланка</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Сен-Бартелеми</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>Сен-Бартелеми</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Сент-Люсия</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Сент-Люсия</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Сент-Винсент и Гренадины</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Сент-Винсент и Гренадины</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Судан</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Суринам</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Эсватини</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Свазиленд</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцария</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Сирия</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Тайвань</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Таджикистан</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Танзания</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Таиланд</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>Тибет</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Того</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Токелау</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Тонга</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>Приднестровье</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Тринидад и Тобаго</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Тунис</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменистан</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Острова Тёркс и Кайкос</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Острова Тёркс и Кайкос</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Тувалу</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Уганда</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Объединённые Арабские Эмираты</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Организация Объединённых Наций</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Соединённые Штаты</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Уругвай</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Узбекистан</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Вануату</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Ватикан</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Ватикан</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Венесуэла</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Вьетнам</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>Виргинские острова (США)</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Виргинские острова</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Уэльс</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Йемен</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Замбия</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Зимбабве</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Остров Рождества</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Французская Гвиана</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Французские Южные территории</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Гваделупа</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Майотта</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Новая Каледония</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Реюньон</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Сен-Мартен</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Сен-Пьер и Микелон</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Уоллис и Футуна</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Остров Святой Елены</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Южная Георгия и Южные Сандвичевы острова</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Сент-Китс и Невис</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Шпицберген и Ян-Майен</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Внешние малые острова США</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Подключение на последнем этапе. Остановить его уже нельзя.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Пока не предлагается ни одной локации. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>узлов</translation>
    </message>
    <message>
        <source>node</source>
        <translation>узел</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Узнайте о повышенной безопасности Mirelk за 40 секунд!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Отключённые здесь приложения работают мимо VPN — ваш провайдер видит их трафик. Применяется после переподключения</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Поиск приложений</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Все через VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Все напрямую</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Через VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>В обход</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Введите адрес сайта, например </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Эти сайты открываются мимо VPN, поэтому провайдер их видит. Включая поддомены. Некоторые браузеры всё равно могут отправить сайт через VPN. Применяется после переподключения</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>не применено</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Не настроено</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n включён</numerusform>
            <numerusform>%n включено</numerusform>
            <numerusform>%n включено</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Настройки VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Дополнительные серверы скрывают ваш настоящий IP от выходного узла. Медленнее, зато приватнее</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Какой сервер ищет адреса сайтов</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Фильтры контента</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Реклама, вредоносное ПО, азартные игры, сайты для взрослых</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Приложения через VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Сайты в обход VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Оптимизация хранилища...&lt;br&gt;Подождите...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Безопасный режим включён.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Транзакция </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> одобрена.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> не одобрена.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Транзакция отправлена на одобрение.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Пссс, у нас есть руководство по кошельку.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Подробнее о майнинге.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Нет подключённых узлов: балансы ждут сеть.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Идёт синхронизация цепочки: балансы появятся позже.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Остановить майнинг</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Начать майнинг</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Вывести</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Пополнить</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>АДРЕС СКОПИРОВАН В БУФЕР ОБМЕНА</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Переименовать кошелёк</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>АДРЕС СКОПИРОВАН В БУФЕР ОБМЕНА</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Переименовать кошелёк</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Кошельки</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Имя кошелька не сохранено: сеть пока недоступна.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Вы получили %1 KELT в виде наград за майнинг</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Вы получили %1 KELT при эмиссии</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Вы получили %1 KELT от пользователя %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Вы отправили %1 KELT пользователю %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Вы получили %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ОТКРОЙТЕ
НАСТОЯЩУЮ ПРИВАТНОСТЬ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Обычные VPN требуют доверия. Мы делаем его ненужным: никаких журналов, никаких центральных серверов, каждый пользователь — узел.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Децентрализованно и по-настоящему анонимно</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Никаких журналов и центральных серверов</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Свободный интернет без местных ограничений</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Любой сайт из любой точки</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Приватность «всё в одном»</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, защищённое хранилище и личные сообщения</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>У меня уже есть профиль</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Назад к «Мои кошельки»</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Вы пытаетесь отправить средства на тот же кошелёк</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Подтвердите платёж</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Вывести на</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Это не адрес кошелька</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Сумма к получению</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Кошелёк синхронизируется — отправка станет доступна, когда баланс обновится</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Выберите кошелёк для отправки</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Введите сумму, которая есть на кошельке</translation>
    </message>
</context>
</TS>
