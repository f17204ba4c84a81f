<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>مدعوم من Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>تراخيص الجهات الخارجية</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>تمت إزالة اسم المستخدم</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>تم حفظ اسم المستخدم</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>تغيير اسم المستخدم</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>هذا الاسم عام: يجدك به الآخرون، وهو فريد في الشبكة كلها. يمكنك تغييره لاحقًا.</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>من 6 إلى 30 حرفًا · أحرف لاتينية وأرقام ونقطة وشرطة سفلية · حرفان على الأقل · لا يبدأ برقم أو نقطة أو شرطة سفلية</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>رفع ملف</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>رفع ملف</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>معرّف الإعلانات فارغ (إصدار تصحيح، أو لم يُجلب بعد، أو قيّده المستخدم)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>معرّف AppsFlyer فارغ (إصدار تصحيح أو لم تبدأ SDK)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>لا يوجد إسناد بعد (إصدار تصحيح، أو لم تُبلغ SDK عنه)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>تم نسخ كل البيانات إلى الحافظة</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>لا توجد بيانات AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>الإسناد</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>معرّف الإعلانات</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>معرّف AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>مصدر التثبيت</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>تحويلات AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>العودة إلى محفظتي</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>الرصيد التقديري</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>الرصيد الحالي</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>التعدين نشط</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>إيقاف التعدين</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>بدء التعدين</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>يُطلب عند تسجيل الدخول التلقائي وقبل تصدير الملف الشخصي</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>يحمي هذا الجلسة المحفوظة على هذا الجهاز: يطلب التطبيق بصمتك أو وجهك قبل تسجيل دخولك تلقائيًا وقبل تسليم نسخة من ملفك الشخصي.</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>لا يحل محل كلمة المرور ولا يشفّر شيئًا بمفرده — يبقى تسجيل الدخول اليدوي كما كان.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>مستخدم من</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>اسم الدخول</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>اتصال سريع</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>حظر الإعلانات مفعّل</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>تعذّر الاتصال: خدمة Tarvel VPN لا تعمل.</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>انقطع اتصال VPN. توقفت خدمة VPN بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>تعذّر تشغيل المرشّح المحلي</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>فُقد اتصال VPN: لم تعد سلسلته تصل إلى الإنترنت.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>فُقد اتصال VPN: توقفت خدمة VPN.</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>فُقد اتصال VPN: لا يوجد إنترنت عبر سلسلته.</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>انتهى اتصال VPN: لم تمر أي بيانات لمدة طويلة جدًا.</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>تعذّرت استعادة اتصال VPN: لا يوجد إنترنت عبر سلسلته.</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>تبقى حركة بياناتك محظورة حتى تتصل مجددًا أو تقطع الاتصال.</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>حركة بياناتك غير محمية حتى تتصل مجددًا.</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN متصل</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN غير متصل</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>حظر الإعلانات</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>يُخفي معظم الإعلانات في التطبيقات والمواقع</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>يوقف Lite شبكات الإعلانات الكبيرة، ومنها شبكة Google. ويضيف Pro الذيل الطويل مع أدوات التتبع والتحليلات الخفية</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>حظر البرمجيات الخبيثة والتصيّد</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>يحميك من مواقع الاحتيال والفيروسات التي تسرق كلمات المرور والأموال</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>يغطي Lite التهديدات المعروفة منذ زمن. ويُحدَّث Pro يوميًا فيلتقط مواقع الاحتيال الجديدة قبل انتشارها</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>حظر المقامرة</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>يحظر مواقع الكازينو والمراهنات</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>حظر مواقع البالغين</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>يُخفي مواقع البالغين. مفيد لأجهزة العائلة</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>يغطي Lite المواقع المعروفة. ويلتقط Pro أيضًا المواقع المرآة والذيل الطويل الذي يفوته Lite</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>يحظر المحتوى غير المرغوب في كل تطبيق ما دام VPN متصلًا. قوائم Lite فورية ولا تُلاحَظ؛ وقوائم Pro تحظر أكثر بكثير وتُطيل الاتصال قليلًا</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>غير مُعدّ</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>تُطبَّق التغييرات بعد إعادة الاتصال</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>تحتوي قوائم Pro على مئات الآلاف من النطاقات — يستغرق الاتصال وقتًا أطول قليلًا ويستهلك التطبيق موارد أكثر</translation>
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
        <translation>إذا توقف موقع عن العمل، فأعِد مرشّحه إلى Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>اتصال عشوائي</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>أي عقدة متاحة</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>عقد</translation>
    </message>
    <message>
        <source>node</source>
        <translation>عقدة</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>مجلد بلا عنوان</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>اسم الرمز المميّز هذا أو رمزه محجوز</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>اسم الرمز المميّز هذا أو رمزه غير مسموح به</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>تعيين اسم الرمز المميّز</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>تعيين رمز الرمز المميّز</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>تعيين عدد الرموز المميّزة</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>عنوان التحكم</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>توليد لون</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>توليد رمز مميّز</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>تعذّر إنشاء المحفظة.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>إنشاء محفظة جديدة</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>اسم المحفظة</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>عملة المحفظة</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>اسم الدخول أو كلمة المرور الحاليان غير صحيحين</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>تم تغيير اسم الدخول وكلمة المرور</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>اسم الدخول وكلمة المرور</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>لا يُحفظان في أي مكان: إنهما المفتاح الذي يُشفَّر به ملفك الشخصي. تغييرهما يعيد تشفيره على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>اسم الدخول الحالي</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>اسم الدخول الجديد</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>أعد إدخال كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>سيتغير HEX الذي صدّرته</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>صدّره مجددًا بعد التغيير. تبقى عبارة البذرة كما هي.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>هل تريد بالتأكيد حذف هذا المجلد؟</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>فصل الملف الشخصي</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>يؤدي هذا إلى إزالة الملف الشخصي من هذا الجهاز فقط. لا يُحذف الملف الشخصي نفسه: فهو موجود على الشبكة، ويمكنك تسجيل الدخول مجددًا على أي جهاز بعبارة البذرة أو الملف أو HEX.</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>تبقى السجلات المنشورة على الشبكة هناك — فالسجل الموزّع ليس له مالك يستطيع سحبها.</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>احتفظ بعبارة البذرة أو الملف أو HEX: فهذه النسخة هي طريقك لتسجيل الدخول مجددًا. ومن دونها لا سبيل للعودة إلى هذا الملف الشخصي.</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>الفصل على هذا الجهاز</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>العودة إلى محافظي</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>تم نسخ العنوان إلى الحافظة</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>تعذّر تجهيز الصورة</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>عرض بملء الشاشة</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>المبلغ المطلوب (اختياري)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>عنوان الإيداع</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>مشاركة العنوان</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>صورة العنوان جاهزة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>تم نسخ الصورة إلى الحافظة</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>تعذّر حفظ الصورة</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>قائمة المطوّر</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>مفاتيح وشاشات مخصصة للاختبار. تغيّر سلوك التطبيق — لا تلمسها إن لم تكن تعرف ما تفعله.</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>تفعيل Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>إرسال تقارير الأعطال والأخطاء إلى متتبّع المشكلات</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>الأقران الذين تتواصل معهم هذه العقدة الآن</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>قراءة سجل التشغيل الحالي داخل التطبيق</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>تصدير السجلات</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>اختر تشغيلًا وشارك ملف سجله</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>الإسناد</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>المصدر المُبلَّغ عنه لهذا التثبيت</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>مرشّحات المحتوى</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>أي قوائم الحظر وصلت إلى النفق، ومتى</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>إزالة الملفات الشخصية وكل بيانات المستخدم</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>يمسح كل الملفات الشخصية على هذا الجهاز ويُغلق التطبيق</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>قائمة المطوّر</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>تفعيل Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>تصدير السجلات</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>بانتظار الاتصال بالشبكة</translation>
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
        <translation>ملف</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ملفات</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>تعذّر حذف الملف</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>لا يوجد نظير بعد. تشرح صفحة المواقع كيفية الانضمام إلى شبكة.</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>مسار التصدير غير صالح</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>لا توجد مساحة حرة كافية لتصدير الملف</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>تعذّر تصدير الملف</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>الملف موجود بالفعل في المسار المحدد</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>تم تصدير الملف</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>مالك غير صالح</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>المجلد الأب غير موجود</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>العنصر الأب ليس مجلدًا</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>اسم المجلد غير صالح</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>تعذّر حذف المجلد</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>أدخل عنوان DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>خادم DNS هذا لا يستجيب</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>DNS مخصص</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>عنوان DNS، مثل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>يحوّل خادم DNS أسماء المواقع إلى عناوين. تبقى الاستعلامات داخل النفق؛ وتحظر الخوادم المُرشِّحة أيضًا البرمجيات الخبيثة أو محتوى البالغين في كل تطبيق</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>خادمك الخاص</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>الافتراضي — لا يحتاج إعدادًا</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>أفلت الملف هنا لرفعه</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>مجلدك فارغ</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>مساحة التخزين فارغة</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>أضف ملفك الأول</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>عنوان IP الخاص بك</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>عبارة</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>تم نسخ عبارة الاسترداد</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>تم نسخ HEX</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>تم تصدير الملف الشخصي.</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>اختر مجلدًا لملف الملف الشخصي</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>حفظ هنا</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>تصدير كملف</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>تصدير كـ HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>تصدير كعبارة</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>ملف مشفّر. يمكن لأي شخص يملكه مع بيانات اعتمادك أن يسجّل الدخول باسمك.</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>سطر واحد مشفّر باسم الدخول وكلمة المرور الحاليين. إذا غيّرت أيًّا منهما يتوقف هذا السطر عن العمل.</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>24 كلمة بالترتيب. تستعيد الملف الشخصي وحدها مهما كانت كلمة المرور.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>مرتبط باسم الدخول وكلمة المرور الحاليين.</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>تغييرهما</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>أفهم أن بيانات محفظتي ستُشفَّر بأمان باسم الدخول وكلمة المرور الخاصين بي.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>أفهم أنني إذا فقدت ملف الاسترداد فسأفقد الوصول إلى محفظتي وأموالي نهائيًا.</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>أفهم أنني إذا فقدت %1 الاسترداد فسأفقد الوصول إلى محفظتي وأموالي نهائيًا.</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>أفهم أنه يجب ألا أشارك %1 الاسترداد مع أي أحد أبدًا</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>تصدير الملف الشخصي</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>نسخ %1 الاسترداد</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>عبارة</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>تصدير الملف الشخصي</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>تتيح نسخة من ملفك الشخصي لأي شخص يملكها تسجيل الدخول باسمك. احفظها حيث لا يصل إليها غيرك.</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>كملف</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>ملف ‎.profile مشفّر تحفظه في مكان آمن</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>كعبارة</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 كلمة لتدوينها. تبقى صالحة بعد تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>كـ HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>سطر واحد مرتبط باسم الدخول وكلمة المرور الحاليين</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>تأكيد التصدير</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>لاستخدام محفظتك بأمان واستعادتها بسهولة أكبر، صدّر ملفك الشخصي واحفظه في مكان موثوق:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>تصدير الملف الشخصي...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>تخطٍّ&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>تصدير الملف الشخصي</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>احفظ نسخة يمكن استعادة هذا الملف الشخصي منها</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>الاسم العام الذي يجدك به الآخرون</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>اسم الدخول وكلمة المرور</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>غيّر الزوج الذي يُشفَّر به ملفك الشخصي</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>تسجيل الخروج على هذا الجهاز، ويبقى الملف الشخصي</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>فصل الملف الشخصي</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>إزالة مفاتيحه من هذا الجهاز فقط</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>تم تشفير الملف</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>تم فك تشفير الملف</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>اتفاقية عدم إفصاح 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2.1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 مايو، 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>لا توجد مساحة حرة كافية لرفع الملف</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>الاسم مكرر</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>لم يُنزَّل شيء بعد</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>حُدِّث %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>لم يُنزَّل بعد</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>نُزِّل %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>فُحص %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>مرشّحات المحتوى</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>القوائم على القرص</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>القوائم المُعدّة</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>لا توجد مرشّحات مفعّلة</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>فرض التحديث</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>تم إنشاء المجلد: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>تم حذف المجلد</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>تصدير كعبارة</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>تصدير كـ HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>تصدير كملف</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>حركة البيانات محظورة: فُقد اتصال VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>إخفاء مكافآت التعدين</translation>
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
        <translation>ملف الملف الشخصي</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>عبارة البذرة</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>تعذّر التحقق من العبارة</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX أو اسم الدخول أو كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>العبارة غير صحيحة</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>العودة إلى تسجيل الدخول</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>استعادة ملفك الشخصي</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>تعيين بيانات الاعتماد</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>اختر طريقة حفظ ملفك الشخصي</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>هذه بيانات اعتماد جديدة لهذا الجهاز</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>أدخل اسم الدخول وكلمة المرور لهذا الملف</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>الصق HEX الذي صدّرته من هذا الملف الشخصي</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>اختر ملف .profile الذي صدّرته</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>أدخل الكلمات الـ 24 كلها بالترتيب</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>الكلمات الـ 24 التي دوّنتها</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>النص الذي صدّرته، مقفل باسم الدخول وكلمة المرور</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>ملف .profile صدّرته من التطبيق</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 من 24 كلمة</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>أدخل HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>اختر ملف الملف الشخصي للاستيراد</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>اختيار ملف...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>اسم الدخول</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>استعادة الملف الشخصي</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>تعذّرت قراءة المفتاح: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>تعذّرت كتابة المفتاح: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>تعذّر حذف المفتاح: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>تراخيص الجهات الخارجية</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>مساحة التخزين غير كافية.
لا يمكن تفعيل إلا الوضع الخفيف</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>ستسري التغييرات بعد إعادة التشغيل</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>السلسلة الخفيفة</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>مساحة التخزين المتاحة</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>جارٍ تحميل التخزين...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>حاجب الإعلانات المحلي</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>حظر الإعلانات Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>الترشيح المحلي غير مُعدّ: لا توجد قوائم مرشّحات لتحميلها.</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>محليًا، موقعك</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>غير مُعدّ</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>اختر منطقة للاتصال</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>محليًا، موقعك</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>اختر منطقة للاتصال</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>اختر دولة وسنوصلك بخوادمها</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>لا توجد عقدة VPN تعرض دولة بعد.</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>اختر منطقة للاتصال</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>لا توجد عقدة VPN تعرض دولة بعد.</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>تصدير السجلات</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>اضغط على ملف لمشاركته</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>لم يُعثر على سجلات</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>الأحدث</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>يستغرق هذا البحث وقتًا طويلًا</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>أُزيلت الأسطر الأقدم من هذا العرض؛ ويحتفظ بها ملف السجل.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>البحث في السجلات...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>السجل: تم نسخ النص.</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>السجل: تم نسخ الدالة.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>test</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>local</source>
        <translation>محلي</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>البريد الإلكتروني أو كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>البريد الإلكتروني أو كلمة المرور التي أدخلتها غير صحيحة. يُرجى التحقق من بيانات اعتمادك والمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>لم يُعثر على ملفات شخصية</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>لم يُعثر على أي ملف شخصي مطابق.</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>تأكيد تسجيل الدخول</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>السماح بتسجيل الدخول التلقائي في المرة القادمة؟</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>جارٍ تحويل الملفات…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>إذا فعّلت هذا الخيار، فسيتذكر التطبيق بيانات اعتمادك ويسجّل دخولك تلقائيًا عند فتحه في المرة القادمة.</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>لا تستخدم هذا إلا على جهاز خاص تثق به.</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>خطأ في تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>المقاييس الحيوية</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>استخدام %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>استخدام المقاييس الحيوية</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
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
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>تتوقف تقارير الأخطاء مؤقتًا ما دامت كلمات الاسترداد أو مفتاح ظاهرة على الشاشة</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>هل تريد الخروج بالتأكيد؟</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>لم يُمنح الوصول إلى الأذونات المطلوبة.&lt;br&gt;
            لا يمكن للتطبيق المتابعة وسيُغلق.</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>إبقاء VPN قيد التشغيل</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>قد يوقف Android شبكة VPN في الخلفية لتوفير البطارية. اسمح لـ Mirelk بالعمل دون قيود للحفاظ على اتصالك</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>السماح</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>عدم السؤال مجددًا</translation>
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
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>التخزين</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>لا يُسمح إلا بنسخة واحدة من التطبيق في الوقت نفسه.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>التعدين</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>مساحة التخزين غير كافية.
لا يمكن تفعيل إلا الوضع الخفيف</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>سيتم تنزيل السلسلة كاملة. هل أنت مستعد لبدء التعدين؟</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>سيتم حذف بيانات السلسلة المنزّلة. هل تريد بالتأكيد إيقاف التعدين؟</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>بدأ تنزيل السلسلة كاملة</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>توقف التعدين</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>جارٍ إنشاء نقاط التحكم لـ Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>الشبكة نشطة</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>جارٍ الاتصال بالشبكة...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>الشبكة </translation>
    </message>
    <message>
        <source>active</source>
        <translation>نشطة</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>غير نشطة</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>محافظي</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>صافي الثروة</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>إضافة محفظة جديدة</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>بلا اسم</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>لا يوجد نظير بعد. للانضمام إلى شبكة، شغّل Mirelk مع عنوان عقدة:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>جارٍ المزامنة مع الشبكة…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>تم الإيداع</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>سحب</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>مكافأة التعدين</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>إشعار</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>ليست لديك إشعارات</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>تم نسخ العنوان إلى الحافظة</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>محفظة الإيداع</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>المحفظة الفورية</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>فشل اتصال VPN</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>تم </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>تفعيل وضع التخفي</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>تعطيل وضع التخفي</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>اضغط للاتصال&lt;br&gt;بشبكة VPN بأمان</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>احمِ بياناتك بنقرة واحدة</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>حالة الاتصال</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>تحقّق مما إذا كنت متصلًا بأمان&lt;br&gt;أم لا. ابقَ على دراية بحماية VPN</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>اختيار الموقع&lt;br&gt;ومعلومات الاتصال</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>للمتابعة، اختر موقعًا من قائمة الخيارات المتاحة</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>الوصول إلى المحفظة</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>تابع رصيدك وأرباحك.&lt;br&gt;كل ما عدّنته في مكان واحد</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>الإشعارات والإعدادات</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>أدِر التنبيهات والتفضيلات من هنا.&lt;br&gt;اضبطها مرة واستمتع دائمًا.</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>تظهر هنا مساحة&lt;br&gt;التخزين المتبقية</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>البحث عن الملفات بالاسم</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>اضغط مطولًا لعرض الخيارات</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>رصيدك التقديري</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>قيمة الأصول المشفّرة&lt;br&gt;تتغير باستمرار</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>تظهر هنا&lt;br&gt;معاملاتك الأخيرة</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>اضغط لإنشاء محفظة أخرى&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>أرصدة KELT، تغيير المحفظة&lt;br&gt;النشطة</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>الخطوة </translation>
    </message>
    <message>
        <source> of </source>
        <translation> من </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>لا توجد بيانات اتصال</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>الاتصالات:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>الأولى:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>تحديث تلقائي</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>تحديث الاتصالات</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>لا توجد اتصالات متاحة</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>يُسمح بالأحرف اللاتينية فقط</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>المعرض</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>المتابعة باسم</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>تتشارك عدة ملفات شخصية بيانات الاعتماد هذه. اختر الملف الذي تريد تسجيل الدخول به.</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>اضغط في أي مكان للإغلاق</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>اضغط Esc للإغلاق</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>إيداع KELT في محفظة Ostrel</translation>
    </message>
</context>
<context>
    <name>QualitySignal</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ملّي ث</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Wait — the VPN only runs while the app is open. Quit and your privacy goes too?</source>
        <translation>مهلًا — لا تعمل شبكة VPN إلا والتطبيق مفتوح. هل تخرج وتفقد خصوصيتك أيضًا؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>بإنشاء حساب،
فإنك تُقرّ بأن</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>أنت وحدك المسؤول عن الحفاظ&lt;br&gt;على أمان بيانات تسجيل الدخول.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>لا تستطيع الشركة استعادة الوصول إلى&lt;br&gt;حسابك إذا فُقدت بيانات الاعتماد هذه.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>كل الإجراءات المنفّذة بحسابك&lt;br&gt;ستُنسب إليك.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>تم نسخ عبارة الاسترداد</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>تم نسخ HEX</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>عبارة الاسترداد الخاصة بك</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>هذه عبارة الاسترداد الفريدة الخاصة بك المكوّنة من 24 كلمة. إنها الطريقة الوحيدة لاستعادة الوصول إلى ملفك الشخصي. دوّنها واحفظها في مكان آمن — ويُفضَّل دون اتصال وبعيدًا عن الأنظار.</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>عبارة الاسترداد</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>عبارة HEX (مشفّرة باسم الدخول وكلمة المرور)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>أفهم أنني إذا فقدت عبارة الاسترداد فسأفقد الوصول إلى ملفي الشخصي وأموالي نهائيًا</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>أفهم أنه يجب ألا أشارك عبارة الاسترداد مع أي أحد أبدًا</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>هل تريد بالتأكيد حذف هذا الملف؟</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>أدخل اسمًا للمحفظة</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>يجب أن يكون اسم المحفظة أقصر</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>إعادة تسمية المحفظة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>العودة إلى محافظي</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>بانتظار الوصول إلى الكاميرا…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>لم يُعثر على كاميرا في هذا الجهاز.</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>تم رفض الوصول إلى الكاميرا. اسمح به في إعدادات النظام لمسح الرمز.</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>وجّه الكاميرا نحو رمز QR للدفع</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>اختر مجلد بيانات Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>أدخل مسار مجلد كاملًا، مثل %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>اختر مجلدًا لبيانات Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>استخدام هذا المجلد</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>يُرجى اختيار مجلد لبيانات Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>المستلَم</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المرسَل</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>تبقّى لديك أقل من 2 GB من المساحة الحرة.&lt;br&gt;للحصول على المكافآت كاملة تحتاج إلى مساحة أكبر.&lt;br&gt;وإلا فسينتقل التطبيق إلى وضع السلسلة الخفيفة.</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>عدم عرض هذه الرسالة مجددًا</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>الترجمة غير متاحة</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>تأكيد التصدير</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>تأكيد تعطيل المقاييس الحيوية</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>فشلت المصادقة بالمقاييس الحيوية. لم يتغير الإعداد</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>يؤدي هذا إلى إزالة المفاتيح من هذا الجهاز فقط. يبقى الملف الشخصي نفسه. أدخل اسم الدخول وكلمة المرور للتأكيد.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>تعذّر حذف الملف الشخصي</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>هل تريد تسجيل الخروج بالتأكيد؟</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>يؤدي هذا إلى إزالة كل الملفات الشخصية على هذا الجهاز وكل بيانات المستخدم، ثم يُغلق التطبيق. لا يمكن استعادة الملفات الشخصية غير المصدّرة.</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>إزالة كل شيء</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>التطبيقات التي تستخدم VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>المواقع التي تتجاوز VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>التصدير، اسم المستخدم، بيانات الاعتماد</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>القفزات المتعددة، DNS، مرشّحات المحتوى</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>افتح التطبيق دون كتابة كلمة المرور</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>عرض الدليل التعليمي</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>تعرّف على التطبيق مجددًا</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>الإصدار، التراخيص، الروابط</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>قائمة المطوّر</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>أدوات للاختبار</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>مجلد البيانات</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>مكان حفظ الملف الشخصي</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>تم تغيير مجلد البيانات. أعد تشغيل Mirelk لتطبيق التغيير. لا تُنقل البيانات الموجودة.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>نُقل إلى الحساب</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>خيارات تسجيل الدخول</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>مرحبًا بعودتك</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>أنشئ ملفك الشخصي</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>كيف يتعامل هذا الجهاز مع جلستك</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>لندخل إلى Mirelk</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>أدخل بياناتك للبدء</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>اسم الدخول</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>العقدة الأولى</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP الخادم: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>عنوان IP غير صالح</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>أفهم وأقبل مسؤوليتي عن أمان الحساب</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>السماح بتسجيل الدخول التلقائي في المرة القادمة؟</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>استخدمه فقط على جهاز تثق به</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>العودة إلى تسجيل الدخول؟</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>لديك حساب بالفعل؟</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>تحتاج إلى ملف شخصي آخر؟</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ابدأ باكتشاف
الخصوصية الحقيقية</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>تطلب شبكات VPN التقليدية الثقة. نحن نُلغي الحاجة إليها — لا سجلات ولا خوادم مركزية، وكل مستخدم عقدة.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>لامركزي ومجهول الهوية حقًا</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>لا سجلات ولا خوادم مركزية</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>تصفّح بحرية دون قيود محلية</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>الوصول إلى أي موقع من أي مكان</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>خصوصية متكاملة</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN وتخزين آمن ومراسلة خاصة</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>تم إنشاء محفظة جديدة</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>المجلدات </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>مرحبًا، تعرّف على مزايا التخزين الآمن!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>مرحبًا! يمكنك هنا تخزين ملفاتك الشخصية بأمان.</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>هذا تخزين لامركزي — أكثر أمانًا من التخزين السحابي أو القرص الصلب العادي.</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>عندما ترفع ملفًا، يُقسَّم إلى أجزاء.</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>يُشفَّر كل جزء ويُرسل إلى عقد مختلفة في الشبكة.</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>عندما تحتاج إلى الملف، يُعاد تجميعه من تلك الأجزاء المشفّرة.</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>لا يستطيع أحد غيرك الوصول إليه. لا يُخزَّن الملف أبدًا في مكان واحد ولا كاملًا على جهازك.</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>لا أحد غيرك يعرف ما تخزّنه.</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>حتى نحن لا نرى المحتوى. كل شيء يُشفَّر مباشرة على جهازك.</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>يمكنك رفع الملفات وإنشاء المجلدات دون القلق بشأن أمان البيانات.</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>مناسب لتخزين المستندات وملفات الوسائط وأي معلومات حساسة.</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>ما عليك إلا الضغط على &quot;إضافة ملف&quot; أو &quot;إنشاء مجلد&quot; ورفع ما تحتاج إليه.</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>مرحبًا! اكتشف لماذا Mirelk أفضل من شبكة VPN العادية.</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>مع شبكة VPN العادية، تكون حركة بياناتك مرئية للشركة المالكة للخدمة.</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>وتستطيع تتبّع بياناتك أو تخزينها.</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>ليس لدى Mirelk خوادم مركزية.</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>تتكوّن الشبكة من أجهزة مستخدمين آخرين.</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>تُشفَّر حركة بياناتك وتُقسَّم إلى أجزاء وتمر عبر أجهزة مختلفة.</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>لذا لا يستطيع أحد أن يرى أين تذهب أو أن يربط ذلك النشاط بك.</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>وفوق ذلك، من المستحيل تقنيًا مع Mirelk تمرير حركة بيانات غير قانونية عبر اتصالك.</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>مع شبكات VPN العادية، وخاصة المجانية، قد يُستخدم اتصالك دون علمك لأغراض غيرك.</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>استمتع باستخدامه، ولا تنسَ تفعيل الإشعارات التقنية، وسنبقى على تواصل.</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>مرحبًا! هذه محفظتك المشفّرة اللامركزية، غير المرتبطة بأي بيانات شخصية.</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>وهذا ما يجعلها آمنة.</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>إذا كنت تستخدم العملات المشفّرة، يمكنك الاعتماد على هذا الحل بثقة.</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>إنها أكثر أمانًا حتى من المحفظة اللامركزية المعتادة.</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>تعمل محفظتنا على DFS وشبكة Ostrel.</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>لذلك لا يرتبط عنوان IP وموقعك وبياناتك الشخصية الأخرى بمعاملاتك.</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>يمكنك هنا تخزين رموز KELT والعملات المشفّرة الأخرى واستلامها وإرسالها.</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>مرحبًا! إذا أردت الكسب، يمكنك تشغيل عقدة ودعم شبكة Ostrel.</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>سيمر جزء من حركة بيانات الشبكة عبر جهازك.</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>وستحصل مقابل ذلك على مكافآت برموز KELT.</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>الأمر يشبه تعدين البيتكوين، لكن دون حسابات معقدة أو أجهزة خاصة.</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>أنت ببساطة تشارك مواردك وتساعد الشبكة على العمل بسرعة أكبر والنمو.</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>إذا أردت معرفة المزيد عن طريقة عمل العقد وكم يمكنك أن تكسب، فستجد كل التفاصيل في مدونتنا.</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>جارٍ تجهيز Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>جارٍ تنزيل Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>جارٍ استلام البيانات من الشبكة...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>بانتظار الاتصال...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>أقسام</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>جارٍ التحقق من سلامة Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>جارٍ إنشاء نقاط التحكم لـ Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>جارٍ تنزيل الجهات الفاعلة...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>جارٍ الإنهاء...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>جهات فاعلة</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;انقر على &lt;b&gt;موافق&lt;/b&gt; لفتح الموقع.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;التحديث مطلوب&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>يُرجى تنزيل أحدث إصدار من </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;عدم تطابق الإصدار&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>إصدار عقدتك أحدث مما تدعمه العقدة الأخرى. يُرجى الانتظار حتى تُحدَّث العقدة أو استخدام إصدار أقدم من العميل من </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;عدم توافق الشبكة&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>يُرجى تنزيل العميل المحدَّث من </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>عنوان المحفظة فارغ.</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>خطأ في اسم العملة.</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>المبلغ فارغ.</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>عنوان المحفظة غير صالح.</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>لم يُعثر على المستخدم %1.
تأكد من صحة اسم المستخدم وحاول مجددًا.</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>لا توجد محفظة</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>بيانات الاستيراد فارغة</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>اسم الدخول وكلمة المرور فارغان.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>اسم المستخدم أو كلمة المرور التي أدخلتها غير صحيحة. يُرجى المحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>بيانات JSON فارغة</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>فشل الاستيراد: الوصول إلى الملف</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>فشل الاستيراد: محتوى الملف</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>فشل الاستيراد: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>تم استيراد الملف الشخصي بنجاح!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>فشل التصدير: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>فشل التصدير: مسار الملف</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>فشل التصدير: الوصول إلى الملف</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>فشل التصدير: كتابة الملف</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>تم حفظ الملف الشخصي في ملف بنجاح!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>لم يتم اختيار مرشّحات</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>جارٍ التنزيل… %1 من %2 قوائم على القرص</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>لم يُعثر على سجلات</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>لا توجد مساحة حرة كافية</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>فتح ملفات</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>هذا المجلد فارغ</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>اسم الدخول</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>الحد الأقصى</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>اضغط هنا</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>انقر هنا</translation>
    </message>
</context>
<context>
    <name>TourSampleRow</name>
    <message>
        <source>2.1 MB</source>
        <translation>2.1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 مايو، 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>المحافظ</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>يحتوي التقرير على %1 صور كحد أقصى</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>تم إرسال تقرير الخطأ! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>خطأ: تعذّر حفظ الصورة المعدّلة</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>أدخل رمز API الخاص بـ Tracker لإرسال تقارير الأخطاء.</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>متتبّع الأخطاء غير مُعدّ</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>احصل على رمزك من</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>تقرير خطأ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>الوصف (اختياري)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>متتبّع الأخطاء غير مُعدّ</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>يحتوي التقرير على %1 صور كحد أقصى</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>هناك صورة أكبر من %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>استجابة غير متوقعة من الخادم: لا يوجد معرّف للمشكلة</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>المعاملات الأخيرة</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>لا توجد معاملات</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>مكافأة التعدين</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>سكّ</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>تفاصيل التحويل</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>تم نسخ المبلغ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>تم نسخ المرسل</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>تم نسخ المستلم</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>التجزئة</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>تم نسخ التجزئة</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>القسم</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>تم نسخ القسم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>تم نسخ التاريخ</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>مكافأة التعدين</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>سكّ</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>تمت الموافقة</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>قيد المعالجة</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشلت</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>العودة إلى محافظي</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>نجحت المعاملة!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>فشلت المعاملة!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>التحديث مطلوب</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;إلى الإصدار &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>أو نزّله من</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>تحديث التطبيق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>يجب أن يزيد اسم المستخدم على 5 أحرف</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>يجب أن يقل اسم المستخدم عن 30 حرفًا</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>لا يمكن أن يبدأ اسم المستخدم برقم</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>يمكن أن يحتوي اسم المستخدم على الأحرف والأرقام والشرطة السفلية والنقطة فقط</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>لا يمكن أن يبدأ اسم المستخدم أو ينتهي بشرطة سفلية أو نقطة</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>لا يمكن أن يحتوي اسم المستخدم على شرطات سفلية أو نقاط متتالية</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>يجب أن يحتوي اسم المستخدم على حرفين على الأقل</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>لا يمكن أن يشبه اسم المستخدم اسم نطاق</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>يحتوي اسم المستخدم على كلمات محظورة</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>لا يمكن أن يحتوي اسم المستخدم على أسماء رسمية أو تجارية</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>اسم المستخدم موجود بالفعل</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>أبخازيا</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>أفغانستان</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>جزر أولاند</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>ألبانيا</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>الجزائر</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>ساموا الأمريكية</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>أندورا</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>أنغولا</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>أنغويلا</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>أنتيغوا وباربودا</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>الأرجنتين</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>أرمينيا</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>أروبا</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>أستراليا</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>النمسا</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>أذربيجان</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>جزر الأزور</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>جزر البهاما</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>البحرين</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>جزر البليار</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>بنغلاديش</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>باربادوس</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>إقليم الباسك</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>بيلاروس</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>بلجيكا</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>بليز</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>بنين</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>برمودا</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>بوتان</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>بوليفيا</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>بونير وسينت أوستاتيوس وسابا</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>بونير</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>البوسنة والهرسك</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>بوتسوانا</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>البرازيل</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>كولومبيا البريطانية</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>إقليم المحيط الهندي البريطاني</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>جزر العذراء البريطانية</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>بروناي</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>بلغاريا</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>بوركينا فاسو</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>بوروندي</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>كمبوديا</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>الكاميرون</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>كندا</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>جزر الكناري</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>الرأس الأخضر</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>الرأس الأخضر</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>جزر كايمان</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>جمهورية أفريقيا الوسطى</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>سبتة</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>تشاد</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>تشيلي</translation>
    </message>
    <message>
        <source>China</source>
        <translation>الصين</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>جزر كوكوس</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>جزيرة كوكوس</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>كولومبيا</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>جزر القمر</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>جزر كوك</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>كورسيكا</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>كوستاريكا</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>كرواتيا</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>كوبا</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>كوراساو</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>قبرص</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>التشيك</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>جمهورية التشيك</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>جمهورية الكونغو الديمقراطية</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>جمهورية الكونغو الديمقراطية</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>الدنمارك</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>جيبوتي</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>دومينيكا</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>جمهورية الدومينيكان</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>تيمور الشرقية</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>تيمور الشرقية</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>الإكوادور</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>مصر</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>السلفادور</translation>
    </message>
    <message>
        <source>England</source>
        <translation>إنجلترا</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>غينيا الاستوائية</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>إريتريا</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>إستونيا</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>إثيوبيا</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>الاتحاد الأوروبي</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>جزر فوكلاند</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>جزر فارو</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>فيجي</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>فنلندا</translation>
    </message>
    <message>
        <source>France</source>
        <translation>فرنسا</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>بولينيزيا الفرنسية</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>الغابون</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>جزر غالاباغوس</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>غامبيا</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>جورجيا</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ألمانيا</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>غانا</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>جبل طارق</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>اليونان</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>غرينلاند</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>غرينادا</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>غوام</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>غواتيمالا</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>غيرنزي</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>غينيا بيساو</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>غينيا بيساو</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>غينيا</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>غيانا</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>هايتي</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>هاواي</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>هندوراس</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>هونغ كونغ</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>المجر</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>آيسلندا</translation>
    </message>
    <message>
        <source>India</source>
        <translation>الهند</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>إندونيسيا</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>إيران</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>العراق</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>أيرلندا</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>جزيرة مان</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>إسرائيل</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>إيطاليا</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>ساحل العاج</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>جامايكا</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>اليابان</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>جيرسي</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>الأردن</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>كازاخستان</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>كينيا</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>كيريباتي</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>كوسوفو</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>الكويت</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>قيرغيزستان</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>لاوس</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>لاتفيا</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>لبنان</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>ليسوتو</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>ليبيريا</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>ليبيا</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>ليختنشتاين</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>ليتوانيا</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>لوكسمبورغ</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>ماكاو</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>مدغشقر</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>ماديرا</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>مالاوي</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>ماليزيا</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>جزر المالديف</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>مالي</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>مالطا</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>جزر مارشال</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>جزيرة مارشال</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>مارتينيك</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>موريتانيا</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>موريشيوس</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>مليلية</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>المكسيك</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>ميكرونيزيا</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>مولدوفا</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>موناكو</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>منغوليا</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>الجبل الأسود</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>مونتسرات</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>موزمبيق</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>ميانمار</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>ناميبيا</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>حلف الناتو</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>ناورو</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>نيبال</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>هولندا</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>هولندا</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>نيوزيلندا</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>نيكاراغوا</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>النيجر</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>نيجيريا</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>نييوي</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>جزيرة نورفولك</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>كوريا الشمالية</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>شمال قبرص</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>جزر ماريانا الشمالية</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>جزر ماريانا الشمالية</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>النرويج</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>عُمان</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>جزر أوركني</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>أوسيتيا</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>باكستان</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>بالاو</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>الأراضي الفلسطينية</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>فلسطين</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>بنما</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>بابوا غينيا الجديدة</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>باراغواي</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>بيرو</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>الفلبين</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>بيتكيرن</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>جزر بيتكيرن</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>بولندا</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>البرتغال</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>بورتوريكو</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>رابا نوي</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>مقدونيا الشمالية</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>جمهورية مقدونيا</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>جمهورية الكونغو</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>رومانيا</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>روسيا</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>رواندا</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>جزيرة سابا</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>الصحراء الغربية</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>الجمهورية العربية الصحراوية الديمقراطية</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>ساموا</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>سان مارينو</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>ساو تومي وبرينسيب</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>ساو تومي وبرينسيب</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>سردينيا</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>السعودية</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>اسكتلندا</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>السنغال</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>صربيا</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>سيشل</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>سيراليون</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>سنغافورة</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>سينت أوستاتيوس</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>سينت مارتن</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>سلوفاكيا</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>سلوفينيا</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>جزر سليمان</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>الصومال</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>أرض الصومال</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>جنوب أفريقيا</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>كوريا الجنوبية</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>جنوب السودان</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>إسبانيا</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>سريلانكا</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>سان بارتيلمي</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>سان بارتيلمي</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>سانت لوسيا</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>سانت لوسيا</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>سانت فنسنت وجزر غرينادين</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>سانت فنسنت وجزر غرينادين</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>السودان</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>سورينام</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>إسواتيني</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>سوازيلاند</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>السويد</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>سويسرا</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>سوريا</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>تايوان</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>طاجيكستان</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>تنزانيا</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>تايلاند</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>التبت</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>توغو</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>توكيلاو</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>تونغا</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>ترانسنيستريا</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>ترينيداد وتوباغو</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>تونس</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>تركيا</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>تركمانستان</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>جزر توركس وكايكوس</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>جزر توركس وكايكوس</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>توفالو</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>أوغندا</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>أوكرانيا</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>الإمارات العربية المتحدة</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>المملكة المتحدة</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>الأمم المتحدة</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>الولايات المتحدة</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>الأوروغواي</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>أوزبكستان</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>فانواتو</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>الفاتيكان</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>مدينة الفاتيكان</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>فنزويلا</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>فيتنام</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>جزر العذراء الأمريكية</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>جزر العذراء</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>ويلز</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>اليمن</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>زامبيا</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>زيمبابوي</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>القارة القطبية الجنوبية</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>جزيرة كريسماس</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>غويانا الفرنسية</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>الأقاليم الجنوبية الفرنسية</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>غوادلوب</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>مايوت</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>كاليدونيا الجديدة</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>لا ريونيون</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>سان مارتن</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>سان بيير وميكلون</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>واليس وفوتونا</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>سانت هيلينا</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>جورجيا الجنوبية وجزر ساندويتش الجنوبية</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>سانت كيتس ونيفيس</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>سفالبارد ويان ماين</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>جزر الولايات المتحدة الصغيرة النائية</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>الاتصال في مرحلته الأخيرة. لا يمكن إيقافه الآن.</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>لا يُعرض أي موقع بعد. حاول مجددًا بعد قليل.</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>عقد</translation>
    </message>
    <message>
        <source>node</source>
        <translation>عقدة</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>تعرّف على الأمان المعزّز في Mirelk خلال 40 ثانية!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>التطبيقات المُطفأة هنا تعمل خارج VPN — يمكن لمزوّد الخدمة رؤية حركة بياناتها. يُطبَّق بعد إعادة الاتصال</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>البحث في التطبيقات</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>الكل عبر VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>الكل مباشرة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>عبر VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>متجاوَز</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>أدخل عنوان موقع، مثل </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>هذه المواقع تعمل خارج VPN، لذا يمكن لمزوّد الخدمة رؤيتها. تشمل النطاقات الفرعية. قد تُرسل بعض المتصفحات الموقع عبر VPN رغم ذلك. يُطبَّق بعد إعادة الاتصال</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>غير مُطبَّق</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>غير مُعدّ</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n مفعّل</numerusform>
            <numerusform>%n مفعّل</numerusform>
            <numerusform>%n مفعّلان</numerusform>
            <numerusform>%n مفعّلة</numerusform>
            <numerusform>%n مفعّلًا</numerusform>
            <numerusform>%n مفعّل</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>إعدادات VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>القفزات المتعددة</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>خوادم إضافية تُخفي عنوان IP الحقيقي عن عقدة الخروج. أبطأ، لكن أكثر خصوصية</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>الخادم الذي يبحث عن عناوين المواقع</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>مرشّحات المحتوى</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>الإعلانات، البرمجيات الخبيثة، المقامرة، مواقع البالغين</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>التطبيقات التي تستخدم VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>المواقع التي تتجاوز VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>جارٍ تحسين التخزين...&lt;br&gt;يُرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>الوضع الآمن مفعّل.</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>المعاملة </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> تمت الموافقة عليها.</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> لم تتم الموافقة عليها.</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>أُرسلت المعاملة للموافقة.</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>لدينا دليل للمحفظة من أجلك.</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>تعرّف على التعدين.</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>لا يوجد نظير متصل: الأرصدة بانتظار الشبكة.</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>تجري مزامنة السلسلة: ستظهر الأرصدة بعد ذلك.</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>إيقاف التعدين</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>بدء التعدين</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>سحب</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>إيداع</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>تم نسخ العنوان إلى الحافظة</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>إعادة تسمية المحفظة</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>تم نسخ العنوان إلى الحافظة</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>إعادة تسمية المحفظة</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>المحافظ</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>لم يُحفظ اسم المحفظة: لم يتم الوصول إلى الشبكة بعد.</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>لقد تلقيت %1 KELT من مكافآت التعدين</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>لقد تلقيت %1 KELT مسكوكة</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>لقد تلقيت %1 KELT من المستخدم %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>لقد أرسلت %1 KELT إلى المستخدم %2</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>لقد تلقيت %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>ابدأ باكتشاف
الخصوصية الحقيقية</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>تطلب شبكات VPN التقليدية الثقة. نحن نُلغي الحاجة إليها — لا سجلات ولا خوادم مركزية، وكل مستخدم عقدة.</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>لامركزي ومجهول الهوية حقًا</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>لا سجلات ولا خوادم مركزية</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>تصفّح بحرية دون قيود محلية</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>الوصول إلى أي موقع من أي مكان</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>خصوصية متكاملة</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN وتخزين آمن ومراسلة خاصة</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>لدي ملف شخصي بالفعل</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>العودة إلى محافظي</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>تحاول إرسال أموال إلى المحفظة نفسها</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>تأكيد الدفع</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>السحب إلى</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>ليس عنوان محفظة</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>المبلغ المستلَم</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>جارٍ مزامنة المحفظة — سيصبح الإرسال متاحًا عندما يُحدَّث الرصيد</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>اختر المحفظة التي ترسل منها</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>أدخل مبلغًا تملكه المحفظة</translation>
    </message>
</context>
</TS>
