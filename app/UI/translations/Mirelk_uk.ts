<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>Про застосунок</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>На платформі Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>Сторонні ліцензії</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>Ім&apos;я користувача видалено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>Ім&apos;я користувача збережено</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>Змінити ім&apos;я користувача</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>Це ім&apos;я публічне: за ним вас знаходять інші, і воно унікальне в усій мережі. Пізніше його можна змінити.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>Від 6 до 30 символів · латинські літери, цифри, крапка й підкреслення · щонайменше дві літери · не може починатися з цифри, крапки чи підкреслення</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Вивантажити файл</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>Вивантажити файл</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопійовано в буфер обміну</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>Рекламний ідентифікатор порожній (налагоджувальна збірка, ще не отримано або обмежено користувачем)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>Ідентифікатор AppsFlyer порожній (налагоджувальна збірка або SDK не запущено)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>Атрибуції поки немає (налагоджувальна збірка, або SDK ще її не повідомив)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>Усі дані скопійовано в буфер обміну</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>Немає даних AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>Атрибуція</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>Рекламний ідентифікатор</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>Ідентифікатор AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>Джерело встановлення</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>Конверсії AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>Назад до мого гаманця</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>Орієнтовний баланс</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>Поточний баланс</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>Майнінг активний</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>Зупинити майнінг</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Почати майнінг</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>Запитується під час автоматичного входу та перед експортом профілю</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>Захищає сеанс, уже збережений на цьому пристрої: застосунок просить відбиток пальця або обличчя перед автоматичним входом і перед видачею копії профілю.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>Це не замінює пароль і саме нічого не шифрує — ручний вхід працює як раніше.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>використано з</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логін</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>Швидке підключення</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>Блокування реклами увімкнено</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>Не вдається підключитися: служба Tarvel VPN не запущена.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN від&apos;єднано. Служба VPN несподівано зупинилася.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від&apos;єднати</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>Не вдалося запустити локальний фільтр</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>VPN-з’єднання втрачено: його ланцюжок більше не виходить в інтернет.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>VPN-з’єднання втрачено: служба VPN зупинилася.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>VPN-з’єднання втрачено: немає інтернету через його ланцюжок.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>VPN-з’єднання завершено: надто довго не було трафіку.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>Не вдалося відновити VPN-з’єднання: немає інтернету через його ланцюжок.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>Ваш трафік залишається заблокованим, доки ви знову не підключитеся або не відключитеся.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>Ваш трафік не захищений, доки ви знову не підключитеся.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>ПІДКЛЮЧЕННЯ</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN ПІДКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN НЕ ПІДКЛЮЧЕНО</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>Блокувати рекламу</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>Приховує більшість реклами в застосунках і на сайтах</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite зупиняє великі рекламні мережі, зокрема Google. Pro додає «довгий хвіст», а також трекери й приховану аналітику</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>Блокувати шкідливе ПЗ і фішинг</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>Захищає від шахрайських і заражених сайтів, що крадуть паролі й гроші</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite охоплює давно відомі загрози. Pro оновлюється щодня й виявляє нові шахрайські сайти, перш ніж вони поширяться</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>Блокувати азартні ігри</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>Блокує сайти казино та ставок</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>Блокувати сайти для дорослих</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>Приховує сайти для дорослих. Корисно на сімейних пристроях</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite охоплює відомі сайти. Pro виявляє також дзеркала й «довгий хвіст», який Lite пропускає</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>Блокує небажаний вміст у всіх застосунках, поки VPN під&apos;єднано. Списки Lite діють миттєво й непомітно; списки Pro блокують набагато більше й трохи подовжують підключення</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Не налаштовано</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>Зміни набудуть чинності після повторного підключення</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Списки Pro містять сотні тисяч доменів — підключення триває трохи довше, а застосунок використовує більше ресурсів</translation>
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
        <translation>Якщо сайт перестав працювати, поверніть його фільтр у режим Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>Випадкове підключення</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>будь-який доступний</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>вузлів</translation>
    </message>
    <message>
        <source>node</source>
        <translation>вузол</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>Папка без назви</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>Ця назва або символ токена зарезервовані</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>Ця назва або символ токена недопустимі</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>Задайте назву токена</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>Задайте символ токена</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>Задайте кількість токенів</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>Керівна адреса</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>Створити колір</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>Створити токен</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>Не вдалося створити гаманець.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Створити новий гаманець</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>Назва гаманця</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необов&apos;язково</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>Монета гаманця</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>Поточний логін або пароль неправильний</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>Логін і пароль змінено</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Логін і пароль</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>Їх ніде не зберігають: це ключ, яким зашифровано ваш профіль. У разі зміни профіль знову шифрується на цьому пристрої.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>Поточний логін</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Поточний пароль</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>Новий логін</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новий пароль</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>Повторіть новий пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>Експортований HEX зміниться</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>Експортуйте його знову після зміни. Сід-фраза залишиться тією самою.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Видалити цю папку?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>Від&apos;єднати профіль</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>Профіль буде видалено лише з цього пристрою. Сам профіль не видаляється: він живе в мережі, і ви зможете знову увійти на будь-якому пристрої за допомогою сід-фрази, файлу або HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>Записи, уже опубліковані в мережі, залишаються там — розподілений реєстр не має власника, який міг би їх відкликати.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>Збережіть сід-фразу, файл або HEX: за цією копією ви ввійдете знову. Без неї повернутися до цього профілю неможливо.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>Від&apos;єднати на цьому пристрої</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Назад до «Мої гаманці»</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>АДРЕСУ СКОПІЙОВАНО В БУФЕР ОБМІНУ</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>Не вдалося підготувати зображення</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>Показати на весь екран</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>Запитувана сума (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>Адреса для поповнення</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>Поділитися адресою</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>Зображення адреси готове.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>ЗОБРАЖЕННЯ СКОПІЙОВАНО В БУФЕР ОБМІНУ</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>Не вдалося зберегти зображення</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>Меню розробника</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>Перемикачі й екрани для тестування. Вони змінюють поведінку застосунку — не чіпайте їх, якщо не знаєте, що вони роблять.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Увімкнути Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>Надсилати звіти про збої й помилки до трекера завдань</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>Вузли, з якими цей вузол зараз спілкується</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журнали</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>Читати журнал поточного запуску в застосунку</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Експорт журналів</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>Вибрати запуск і поділитися його файлом журналу</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Атрибуція</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>Звідки, за даними, прийшло це встановлення</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Фільтри вмісту</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>Які списки блокування дійшли до тунелю і коли</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>Видалити профілі й усі дані користувача</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>Стирає всі профілі на цьому пристрої та закриває застосунок</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>Меню розробника</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Увімкнути Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журнали</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Експорт журналів</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>Очікування підключення до мережі</translation>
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
        <translation>файли</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>Не вдалося видалити файл</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>Поки що немає жодного вузла-партнера. Як приєднатися до мережі, сказано на сторінці «Локації».</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>Недопустимий шлях експорту</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>Недостатньо вільного місця для експорту файлу</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>Не вдалося експортувати файл</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>Файл уже існує за вказаним шляхом</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>Файл експортовано</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>Недопустимий власник</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>Не вдалося створити папку</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>Батьківську папку не знайдено</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>Батьківський елемент не є папкою</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>Недопустима назва папки</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>Не вдалося видалити папку</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>Введіть адресу DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>Цей DNS-сервер не відповідає</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>Власний DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>Адреса DNS, напр.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Перевірка…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>DNS-сервер перетворює назви сайтів на адреси. Запити залишаються в тунелі; фільтрувальні сервери також блокують шкідливе ПЗ або вміст для дорослих у всіх застосунках</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>Ваш власний сервер</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>Типово — без налаштування</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>Перетягніть файл сюди, щоб вивантажити</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>Папка порожня</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>Сховище порожнє</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>додайте перший файл</translation>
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
        <translation>Фразу відновлення скопійовано</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX скопійовано</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>Профіль експортовано.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>Виберіть папку для файлу профілю</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Зберегти тут</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>Експорт у файл</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Експорт у HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>Експорт у фразу</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>Зашифрований файл. Будь-хто, хто має його та ваші облікові дані, може увійти від вашого імені.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>Один рядок, зашифрований вашими поточними логіном і паролем. Змініть будь-що з них — і рядок перестане працювати.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 слова по порядку. Вони самі відновлюють профіль, яким би не був пароль.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>Прив&apos;язано до ваших поточних логіна й пароля.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>Змінити їх</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>Я розумію, що дані мого гаманця буде надійно зашифровано моїми логіном і паролем.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>Я розумію, що, втративши файл відновлення, я назавжди втрачу доступ до гаманця й коштів.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>Я розумію, що, втративши %1 відновлення, я назавжди втрачу доступ до гаманця й коштів.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>Я розумію, що ніколи й нікому не повинен передавати %1 відновлення</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Експорт профілю</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>Копіювати %1 відновлення</translation>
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
        <translation>Файл не знайдено</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>Експорт профілю</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>Копія профілю дає змогу будь-кому, хто її має, увійти від вашого імені. Зберігайте її там, куди маєте доступ лише ви.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>Файлом</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>Зашифрований файл .profile, який ви зберігаєте в надійному місці</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>Фразою</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 слова, щоб записати. Не змінюється зі зміною пароля</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>У HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>Один рядок, прив&apos;язаний до поточних логіна й пароля</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>Підтвердьте експорт</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>Щоб безпечно користуватися гаманцем і легше його відновити, експортуйте профіль і збережіть його в надійному місці:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>Експорт профілю...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>Пропустити&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Експорт профілю</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>Збережіть копію, з якої можна відновити цей профіль</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>Публічне ім&apos;я, за яким вас знаходять</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>Логін і пароль</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>Змініть пару, якою зашифровано профіль</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>Вийти на цьому пристрої, профіль збережеться</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>Від&apos;єднати профіль</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>Видалити його ключі лише з цього пристрою</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>Файл зашифровано</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>Файл розшифровано</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>Угода про нерозголошення 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2,1 МБ</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 травня, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>Недостатньо вільного місця для вивантаження файлу</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Назва вже існує</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>ще нічого не завантажено</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>оновлено %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>ще не завантажено</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>завантажено %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>перевірено %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Фільтри вмісту</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>Списки на диску</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>Налаштовані списки</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>Жодного фільтра не ввімкнено</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>Примусово оновити</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>Папку створено: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>Папку видалено</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>Експорт у фразу</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>Експорт у HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>Експорт у файл</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>Трафік заблоковано: VPN-з’єднання втрачено</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Відключитися</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>Приховати винагороди за майнінг</translation>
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
        <translation>Файл профілю</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Сід-фраза</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>Не вдається перевірити фразу</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>Неправильний HEX, логін або пароль</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>Неправильна фраза</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Назад до входу</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>Відновіть профіль</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>Задайте облікові дані</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>Виберіть, як ви зберегли профіль</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>Це нові облікові дані для цього пристрою</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>Введіть логін і пароль цього файлу</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>Вставте HEX, експортований із цього профілю</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>Виберіть експортований файл .profile</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>Введіть усі 24 слова по порядку</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>24 слова, які ви записали</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>Експортований рядок, захищений логіном і паролем</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>Файл .profile, експортований із застосунку</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 із 24 слів</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>Введіть HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>Виберіть файл профілю для імпорту</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>Вибрати файл...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логін</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Підтвердьте пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>Відновити профіль</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>Не вдалося прочитати ключ: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>Не вдалося записати ключ: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>Не вдалося видалити ключ: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>Сторонні ліцензії</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Недостатньо місця.
Можна ввімкнути лише полегшений режим</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>Зміни набудуть чинності після перезапуску</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>Полегшений ланцюг</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>Доступне місце</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> ГБ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>Завантаження сховища...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>Локальний блокувальник реклами</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>Блокування реклами Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>Локальну фільтрацію не налаштовано: немає списків фільтрів для завантаження.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>локально, ваше розташування</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>не налаштовано</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Виберіть регіон для підключення</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>локально, ваше розташування</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Виберіть регіон для підключення</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>Виберіть країну, і ми підключимо вас до її серверів</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Поки жоден вузол VPN не пропонує країну.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>Виберіть регіон для підключення</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>Поки жоден вузол VPN не пропонує країну.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>Експорт журналів</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>Торкніться файлу, щоб поділитися ним</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Журналів не знайдено</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>останній</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>Цей пошук триває задовго</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>Старіші рядки прибрано з цього подання; файл журналу їх зберігає.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>Пошук у журналах...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>Журнал: текст скопійовано.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>Журнал: функцію скопійовано.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>публічний</translation>
    </message>
    <message>
        <source>test</source>
        <translation>тестовий</translation>
    </message>
    <message>
        <source>local</source>
        <translation>локальний</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>Неправильний e-mail або пароль</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>Введений e-mail або пароль неправильний. Перевірте облікові дані й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>Профілів не знайдено</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>Відповідних профілів не знайдено.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>Підтвердьте вхід</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Дозволити автоматичний вхід наступного разу?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>Триває перетворення файлів…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>Якщо ввімкнути цей параметр, застосунок запам&apos;ятає ваші облікові дані й наступного разу виконає вхід автоматично.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>Використовуйте це лише на особистому довіреному пристрої.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>Помилка входу</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>Біометрія</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Використовувати %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Використовувати біометрію</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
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
        <translation>Власний</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>Звіти про помилки призупинено, поки на екрані слова відновлення або ключ</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>Доступ до потрібних дозволів не надано.&lt;br&gt;
            Застосунок не може продовжити роботу й буде закритий.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>Не вимикати VPN</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android може зупинити VPN у фоні, щоб заощадити заряд. Дозвольте Mirelk працювати без обмежень, щоб з&apos;єднання не переривалося</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Більше не питати</translation>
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
        <translation>Локації</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Сховище</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Гаманець</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk уже запущено.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>Одночасно може працювати лише один екземпляр застосунку.</translation>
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
        <translation>Майнінг</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>Недостатньо місця.
Можна ввімкнути лише полегшений режим</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>Буде завантажено повний ланцюг. Готові почати майнінг?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>Завантажені дані ланцюга буде видалено. Справді зупинити майнінг?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>Завантаження повного ланцюга розпочато</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>Майнінг зупинено</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Створення контрольних точок Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>Мережа активна</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>Підключення до мережі...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Мережа </translation>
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
        <translation>Мої гаманці</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Загальна вартість</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>Додати гаманець</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Без назви</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>Поки що немає жодного вузла-партнера. Щоб приєднатися до мережі, запустіть Mirelk з адресою вузла:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>Синхронізація з мережею…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>Зараховано</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Вивести</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Винагорода за майнінг</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>У вас немає сповіщень</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>АДРЕСУ СКОПІЙОВАНО В БУФЕР ОБМІНУ</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>Гаманець для поповнення</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>Спотовий гаманець</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>Не вдалося підключитися до VPN</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>Режим невидимості </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>вимкнено</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>Торкніться, щоб безпечно&lt;br&gt;підключитися до VPN</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>Захистіть дані одним дотиком</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Стан підключення</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>Перевірте, чи захищене підключення&lt;br&gt;чи ні. Стежте за захистом VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>Вибір локації&lt;br&gt;і відомості про підключення</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>Щоб продовжити, виберіть локацію зі списку доступних варіантів</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>Доступ до гаманця</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>Стежте за балансом і доходом.&lt;br&gt;Усе добуте — в одному місці</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>Сповіщення й налаштування</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>Керуйте сповіщеннями й параметрами тут.&lt;br&gt;Налаштуйте один раз — користуйтеся завжди.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>Тут показано залишок&lt;br&gt;місця у сховищі</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>Пошук файлів за назвою</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>Торкніться й утримуйте, щоб відкрити параметри</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>Ваш орієнтовний баланс</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>Вартість криптоактивів&lt;br&gt;постійно змінюється</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>Тут з&apos;являються&lt;br&gt;ваші останні транзакції</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>Торкніться, щоб створити ще один гаманець&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>Баланси KELT, зміна активного&lt;br&gt;гаманця</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Крок </translation>
    </message>
    <message>
        <source> of </source>
        <translation> із </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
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
        <translation>Немає даних про підключення</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Підключення:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>перший:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>Автооновлення</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>Оновити підключення</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>Немає доступних підключень</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>Дозволено лише латинські літери</translation>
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
        <translation>Продовжити як</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>Ці облікові дані підходять до кількох профілів. Виберіть, із яким увійти.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>Торкніться будь-де, щоб закрити</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>Натисніть Esc, щоб закрити</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Поповнити гаманець Ostrel у KELT</translation>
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
        <translation>Зачекайте: VPN працює, лише поки застосунок відкритий. Вийти й утратити приватність?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>Створюючи обліковий запис,
ви визнаєте, що</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>Ви одноосібно відповідаєте&lt;br&gt;за безпеку своїх облікових даних.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>Компанія не зможе відновити доступ до&lt;br&gt;вашого облікового запису, якщо ці дані втрачено.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>Усі дії, виконані з вашого облікового запису,&lt;br&gt;буде приписано вам.</translation>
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
        <translation>Фразу відновлення скопійовано</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX скопійовано</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>Ваша фраза відновлення</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>Це ваша унікальна фраза відновлення з 24 слів. Лише з нею можна відновити доступ до профілю. Запишіть її та зберігайте в надійному місці — краще офлайн і подалі від сторонніх очей.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>Фраза відновлення</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX-фраза (зашифрована логіном і паролем)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>Я розумію, що, втративши фразу відновлення, я назавжди втрачу доступ до профілю й коштів</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>Я розумію, що ніколи й нікому не повинен передавати фразу відновлення</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Видалити цей файл?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>Введіть назву гаманця</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>Назва гаманця має бути коротшою</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Перейменувати гаманець</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Назад до «Мої гаманці»</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Очікування доступу до камери…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>На цьому пристрої не знайдено камери.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>Доступ до камери заборонено. Дозвольте його в налаштуваннях системи, щоб сканувати код.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>Наведіть камеру на QR-код для оплати</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Виберіть папку даних Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>Введіть повний шлях до папки, наприклад %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Виберіть папку для даних Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Використовувати цю папку</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Виберіть папку для даних Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>Отримано</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Надіслано</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>Залишилося менше 2 ГБ вільного місця.&lt;br&gt;Щоб отримувати повні винагороди, потрібно більше місця.&lt;br&gt;Інакше застосунок перейде в режим полегшеного ланцюга.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>Більше не показувати це повідомлення</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>Переклад недоступний</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Мову змінено</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>Підтвердьте експорт</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>Підтвердьте вимкнення біометрії</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>Біометрична перевірка не вдалася. Параметр не змінено</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>Ключі буде видалено лише з цього пристрою. Сам профіль збережеться. Введіть логін і пароль для підтвердження.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від&apos;єднати</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Неправильний логін або пароль</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>Не вдалося видалити профіль</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>Буде видалено всі профілі на цьому пристрої та всі дані користувача, потім застосунок закриється. Неекспортовані профілі відновити неможливо.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Застосунки через VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Сайти в обхід VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>Експорт, ім&apos;я користувача, облікові дані</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>Multi-hop, DNS, фільтри вмісту</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>Розблокування застосунку без введення пароля</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>Показати навчання</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>Ще раз ознайомитися із застосунком</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про застосунок</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>Версія, ліцензії, посилання</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>Меню розробника</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>Інструменти для тестування</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Папка даних</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>Де зберігається профіль</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>Папку даних змінено. Перезапустіть Mirelk, щоб застосувати зміну. Наявні дані не переносяться.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>Перенесено до «Обліковий запис»</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>Параметри входу</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>З поверненням</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>Створіть профіль</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>Як цей пристрій має поводитися з вашим сеансом</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>Увійдіть у Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>Введіть дані, щоб почати</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логін</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Підтвердьте пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>Перший вузол</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP сервера: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>Недопустима IP-адреса</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>Я розумію й беру на себе відповідальність за безпеку облікового запису</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>Дозволити автоматичний вхід наступного разу?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>Використовуйте лише на довіреному пристрої</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Зареєструватися</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>Повернутися до входу?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Уже маєте обліковий запис?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Не маєте облікового запису?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Створити обліковий запис</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>Потрібен інший профіль?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ВІДКРИЙТЕ
СПРАВЖНЮ ПРИВАТНІСТЬ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Звичайні VPN вимагають довіри. Ми робимо її непотрібною: жодних журналів, жодних центральних серверів, кожен користувач — вузол.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Децентралізовано й справді анонімно</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Жодних журналів і центральних серверів</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Вільний інтернет без місцевих обмежень</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Будь-який сайт із будь-якого місця</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Приватність «усе в одному»</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, захищене сховище й приватні повідомлення</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>Новий гаманець створено</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>Папки </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Нещодавні файли</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>Привіт! Дізнайтеся про переваги захищеного сховища!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>Привіт! Тут можна безпечно зберігати особисті файли.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>Це децентралізоване сховище — надійніше за хмару чи звичайний жорсткий диск.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>Коли ви вивантажуєте файл, він ділиться на частини.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>Кожна частина шифрується й надсилається на різні вузли мережі.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>Коли файл потрібен, його збирають із цих зашифрованих фрагментів.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>Доступ до нього маєте лише ви. Файл ніколи не зберігається в одному місці й повністю на вашому пристрої.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>Ніхто, крім вас, не знає, що ви зберігаєте.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>Навіть ми не бачимо вмісту. Усе шифрується безпосередньо на вашому пристрої.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>Вивантажуйте файли й створюйте папки, не турбуючись про безпеку даних.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>Зручно зберігати документи, медіафайли та будь-яку конфіденційну інформацію.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>Просто торкніться «Додати файл» або «Створити папку» й вивантажте потрібне.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>Привіт! Дізнайтеся, чим Mirelk кращий за звичайний VPN.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>У звичайному VPN ваш трафік бачить компанія, якій належить сервіс.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>Вона може відстежувати або зберігати ваші дані.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>У Mirelk немає центральних серверів.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>Мережа складається з пристроїв інших користувачів.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>Ваш трафік шифрується, ділиться на частини й проходить через різні пристрої.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>Тож ніхто не бачить, куди ви заходите, і не може пов&apos;язати цю активність із вами.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>Крім того, у Mirelk технічно неможливо пропустити незаконний трафік через ваше підключення.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>У звичайних VPN, особливо безкоштовних, ваше підключення можуть без вашого відома використовувати для чужих цілей.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>Користуйтеся із задоволенням, не забудьте ввімкнути технічні сповіщення — будемо на зв&apos;язку.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>Привіт! Це ваш децентралізований криптогаманець, не пов&apos;язаний із жодними особистими даними.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>Саме це робить його безпечним.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>Якщо ви користуєтеся криптовалютою, на це рішення можна сміливо покластися.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>Він навіть надійніший за типовий децентралізований гаманець.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>Наш гаманець працює на DFS і мережі Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>Тож ваша IP-адреса, розташування та інші особисті дані не пов&apos;язані з вашими транзакціями.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>Тут можна зберігати, отримувати й надсилати токени KELT та інші криптовалюти.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>Привіт! Якщо хочете заробляти, запустіть вузол і підтримайте мережу Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>Частина мережевого трафіку проходитиме через ваш пристрій.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>За це ви отримуватимете винагороди в токенах KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>Це схоже на майнінг біткоїна, але без складних обчислень і спеціального обладнання.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>Ви просто ділитеся ресурсами й допомагаєте мережі працювати швидше та зростати.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>Докладніше про те, як працюють вузли й скільки можна заробити, читайте в нашому блозі.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Підготовка Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Завантаження Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>Отримання даних із мережі...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Очікування підключення...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>секцій</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Перевірка цілісності Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Створення контрольних точок Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>Завантаження акторів...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Завершення...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>акторів</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;Натисніть &lt;b&gt;ОК&lt;/b&gt;, щоб відкрити сайт.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;Потрібне оновлення&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>Завантажте останню версію з </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Невідповідність версій&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>Версія вашого вузла новіша, ніж підтримує інший вузол. Дочекайтеся оновлення вузла або скористайтеся старішою версією клієнта з </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;Несумісність мережі&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>Завантажте оновлений клієнт з </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>Адреса гаманця порожня.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>Помилка в назві монети.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>Суму не вказано.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>Адреса гаманця недійсна.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>Користувача %1 не знайдено.
Перевірте ім&apos;я користувача й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>Немає гаманця</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>Дані для імпорту порожні</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>Логін і пароль не вказано.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>Введене ім&apos;я користувача або пароль неправильні. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>Дані JSON порожні</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>Імпорт не виконано: доступ до файлу</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>Імпорт не виконано: вміст файлу</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>Імпорт не виконано: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>Профіль успішно імпортовано!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>Експорт не виконано: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>Експорт не виконано: шлях до файлу</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>Експорт не виконано: доступ до файлу</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>Експорт не виконано: запис файлу</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>Профіль збережено у файл!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>Фільтри не вибрано</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>Завантаження… %1 із %2 списків на диску</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>Журналів не знайдено</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Недостатньо вільного місця</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Виберіть теку</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Відкрити файли</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Ця тека порожня</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ім’я файлу</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>НОВЕ</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>Логін</translation>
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
        <translation>Скасувати</translation>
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
        <translation>Торкніться тут</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Клацніть тут</translation>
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
        <translation>20 травня, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>Гаманці</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>У звіті не більше %1 зображень</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>Звіт про помилку надіслано! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Помилка: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>Помилка: не вдалося зберегти відредаговане зображення</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>Введіть API-токен Tracker, щоб надсилати звіти про помилки.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Трекер помилок не налаштовано</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>Отримайте токен на</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Звіт про помилку</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>Опис (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>Трекер помилок не налаштовано</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>У звіті не більше %1 зображень</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>Зображення більше за %1 МіБ</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>Неочікувана відповідь сервера: немає ідентифікатора завдання</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>Останні транзакції</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>Немає транзакцій</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата й час</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>Винагорода за майнінг</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Випуск</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>Відомості про переказ</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>Суму скопійовано</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>Відправника скопійовано</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>Отримувача скопійовано</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Хеш</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>Хеш скопійовано</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Секція</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>Секцію скопійовано</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>Дату скопійовано</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>Винагорода за майнінг</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>Випуск</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Схвалено</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробляється</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не виконано</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Назад до «Мої гаманці»</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>Транзакцію виконано!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>Транзакцію не виконано!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Потрібне оновлення</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;до версії &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>або завантажте з</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>Оновити застосунок</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>Ім&apos;я користувача має бути довшим за 5 символів</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>Ім&apos;я користувача має бути коротшим за 30 символів</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>Ім&apos;я користувача не може починатися з цифри</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>Ім&apos;я користувача може містити лише літери, цифри, підкреслення й крапку</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>Ім&apos;я користувача не може починатися або закінчуватися підкресленням чи крапкою</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>Ім&apos;я користувача не може містити підкреслення або крапки поспіль</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>Ім&apos;я користувача має містити щонайменше 2 літери</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>Ім&apos;я користувача не може виглядати як доменне ім&apos;я</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>Ім&apos;я користувача містить заборонені слова</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>Ім&apos;я користувача не може містити офіційні назви чи назви брендів</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Таке ім&apos;я користувача вже існує</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>Абхазія</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Афганістан</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>Аландські острови</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албанія</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Алжир</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Американське Самоа</translation>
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
        <translation>Ангілья</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Антигуа і Барбуда</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Вірменія</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Аруба</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралія</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрія</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Азербайджан</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>Азорські острови</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Багамські Острови</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Бахрейн</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>Балеарські острови</translation>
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
        <translation>Країна Басків</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Білорусь</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Бельгія</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Беліз</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Бенін</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Бермудські Острови</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Бутан</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Болівія</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>Бонайре, Сінт-Естатіус і Саба</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>Бонайре</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Боснія і Герцеговина</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Ботсвана</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилія</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>Британська Колумбія</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Британська територія в Індійському океані</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>Британські Віргінські острови</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Бруней</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгарія</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Буркіна-Фасо</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Бурунді</translation>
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
        <translation>Канарські острови</translation>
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
        <translation>Кайманові острови</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Центральноафриканська Республіка</translation>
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
        <translation>Чилі</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Кокосові острови</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>Кокосовий острів</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Колумбія</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Комори</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Острови Кука</translation>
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
        <translation>Хорватія</translation>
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
        <translation>Кіпр</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Чехія</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чеська Республіка</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>Демократична Республіка Конго</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>Демократична Республіка Конго</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Данія</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Джибуті</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Домініка</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Домініканська Республіка</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>Східний Тимор</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Східний Тимор</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Еквадор</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Єгипет</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Сальвадор</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Англія</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Екваторіальна Гвінея</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Еритрея</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Естонія</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ефіопія</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>Європейський Союз</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Фолклендські острови</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Фарерські острови</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Фіджі</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Фінляндія</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франція</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Французька Полінезія</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Габон</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>Галапагоські острови</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Гамбія</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузія</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Німеччина</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Гана</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Гібралтар</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греція</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Гренландія</translation>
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
        <translation>Гернсі</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Гвінея-Бісау</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>Гвінея-Бісау</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Гвінея</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Гаяна</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Гаїті</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>Гаваї</translation>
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
        <translation>Угорщина</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Ісландія</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Індія</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Індонезія</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Іран</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ірак</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ірландія</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Острів Мен</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Ізраїль</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Італія</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Кот-д&apos;Івуар</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ямайка</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Японія</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Джерсі</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Йорданія</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кенія</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Кірибаті</translation>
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
        <translation>Киргизстан</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Лаос</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвія</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Ліван</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Лесото</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Ліберія</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Лівія</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Ліхтенштейн</translation>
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
        <translation>Малаві</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Малайзія</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Мальдіви</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Малі</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Мальта</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Маршаллові Острови</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>Маршаллові Острови</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Мартиніка</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Мавританія</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Маврикій</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>Мелілья</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Мікронезія</translation>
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
        <translation>Монголія</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Чорногорія</translation>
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
        <translation>Мозамбік</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>М&apos;янма</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Намібія</translation>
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
        <translation>Нідерланди</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нідерланди</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Нова Зеландія</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Нікарагуа</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Нігер</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Нігерія</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Ніуе</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Острів Норфолк</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Північна Корея</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>Північний Кіпр</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Північні Маріанські острови</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>Північні Маріанські острови</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегія</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Оман</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>Оркнейські острови</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>Осетія</translation>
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
        <translation>Палестинські території</translation>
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
        <translation>Папуа Нова Гвінея</translation>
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
        <translation>Філіппіни</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Піткерн</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>Острови Піткерн</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польща</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португалія</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Пуерто-Рико</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Катар</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>Рапа-Нуї</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Північна Македонія</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>Республіка Македонія</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>Республіка Конго</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румунія</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Росія</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>Острів Саба</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Західна Сахара</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>Сахарська Арабська Демократична Республіка</translation>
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
        <translation>Сан-Томе і Принсіпі</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>Сан-Томе і Принсіпі</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>Сардинія</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудівська Аравія</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Шотландія</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Сенегал</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Сербія</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Сейшельські Острови</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Сьєрра-Леоне</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сінгапур</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>Сінт-Естатіус</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>Сінт-Мартен</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словаччина</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словенія</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломонові Острови</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Сомалі</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>Сомаліленд</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Південна Африка</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Південна Корея</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Південний Судан</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Іспанія</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Шрі-Ланка</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>Сен-Бартелемі</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>Сен-Бартелемі</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Сент-Люсія</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>Сент-Люсія</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Сент-Вінсент і Гренадини</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>Сент-Вінсент і Гренадини</translation>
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
        <translation>Есватіні</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Свазіленд</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеція</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцарія</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Сирія</translation>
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
        <translation>Танзанія</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Таїланд</translation>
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
        <translation>Придністров&apos;я</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Тринідад і Тобаго</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Туніс</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Туреччина</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменістан</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Острови Теркс і Кайкос</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>Острови Теркс і Кайкос</translation>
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
        <translation>Україна</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Об&apos;єднані Арабські Емірати</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Велика Британія</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>Організація Об&apos;єднаних Націй</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Сполучені Штати</translation>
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
        <translation>Венесуела</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>В&apos;єтнам</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>Віргінські острови (США)</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>Віргінські острови</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>Уельс</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Ємен</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Замбія</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Зімбабве</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Острів Різдва</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Французька Гвіана</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Французькі Південні території</translation>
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
        <translation>Нова Каледонія</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Реюньйон</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>Сен-Мартен</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Сен-П&apos;єр і Мікелон</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Волліс і Футуна</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Острів Святої Єлени</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Південна Джорджія та Південні Сандвічеві острови</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Сент-Кіттс і Невіс</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Шпіцберген і Ян-Маєн</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Віддалені острови США</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>Підключення на останньому етапі. Зупинити його вже не можна.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>Поки не пропонується жодної локації. Спробуйте трохи пізніше.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>вузлів</translation>
    </message>
    <message>
        <source>node</source>
        <translation>вузол</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>Дізнайтеся про посилений захист Mirelk за 40 секунд!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>Вимкнені тут застосунки працюють повз VPN — ваш провайдер бачить їхній трафік. Застосовується після повторного підключення</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Пошук застосунків</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>Усі через VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>Усі напряму</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>Через VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>В обхід</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>Введіть адресу сайту, напр. </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>Ці сайти відкриваються повз VPN, тож провайдер їх бачить. Разом із піддоменами. Деякі браузери все одно можуть надіслати сайт через VPN. Застосовується після повторного підключення</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>не застосовано</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>Не налаштовано</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n увімкнено</numerusform>
            <numerusform>%n увімкнено</numerusform>
            <numerusform>%n увімкнено</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>Налаштування VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>Multi-hop</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>Додаткові сервери приховують ваш справжній IP від вихідного вузла. Повільніше, зате приватніше</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>Який сервер шукає адреси сайтів</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>Фільтри вмісту</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>Реклама, шкідливе ПЗ, азартні ігри, сайти для дорослих</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>Застосунки через VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>Сайти в обхід VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>Оптимізація сховища...&lt;br&gt;Зачекайте...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>Безпечний режим увімкнено.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>Транзакцію </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> схвалено.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> не схвалено.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>Транзакцію надіслано на схвалення.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>Пс-с, у нас є посібник із гаманця.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>Докладніше про майнінг.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>Немає підключених вузлів: баланси чекають на мережу.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>Триває синхронізація ланцюга: баланси з’являться згодом.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>Зупинити майнінг</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>Почати майнінг</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Вивести</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Поповнити</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Копіювати адресу</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>АДРЕСУ СКОПІЙОВАНО В БУФЕР ОБМІНУ</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Перейменувати гаманець</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>Копіювати адресу</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>АДРЕСУ СКОПІЙОВАНО В БУФЕР ОБМІНУ</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>Перейменувати гаманець</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>Гаманці</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>Назву гаманця не збережено: мережа ще недоступна.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>Ви отримали %1 KELT як винагороди за майнінг</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>Ви отримали %1 KELT під час емісії</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>Ви отримали %1 KELT від користувача %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>Ви надіслали %1 KELT користувачу %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>Ви отримали %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ВІДКРИЙТЕ
СПРАВЖНЮ ПРИВАТНІСТЬ</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>Звичайні VPN вимагають довіри. Ми робимо її непотрібною: жодних журналів, жодних центральних серверів, кожен користувач — вузол.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>Децентралізовано й справді анонімно</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>Жодних журналів і центральних серверів</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>Вільний інтернет без місцевих обмежень</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>Будь-який сайт із будь-якого місця</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>Приватність «усе в одному»</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, захищене сховище й приватні повідомлення</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>У мене вже є профіль</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>Назад до «Мої гаманці»</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>Ви намагаєтеся надіслати кошти на той самий гаманець</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>Підтвердьте платіж</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>Вивести на</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>Це не адреса гаманця</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>Сума до отримання</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>Комісія мережі</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>Гаманець синхронізується — надсилання стане доступним, коли баланс оновиться</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>Виберіть гаманець для надсилання</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>Введіть суму, яка є на гаманці</translation>
    </message>
</context>
</TS>
