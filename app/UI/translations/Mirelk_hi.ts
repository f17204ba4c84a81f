<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Ostrel द्वारा संचालित</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>तृतीय-पक्ष लाइसेंस</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>यूज़रनेम हटा दिया गया</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>यूज़रनेम सहेजा गया</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>यूज़रनेम बदलें</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>यह नाम सार्वजनिक है: दूसरे लोग इसी से आपको ढूँढते हैं, और यह पूरे नेटवर्क में अनोखा है। आप इसे बाद में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 से 30 अक्षर · लैटिन अक्षर, अंक, बिंदु और अंडरस्कोर · कम से कम दो अक्षर · अंक, बिंदु या अंडरस्कोर से शुरू नहीं हो सकता</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>फ़ाइल अपलोड करें</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>फ़ाइल अपलोड करें</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>विज्ञापन ID खाली है (डीबग बिल्ड, अभी प्राप्त नहीं हुई या यूज़र ने सीमित की)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>AppsFlyer ID खाली है (डीबग बिल्ड या SDK शुरू नहीं हुआ)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>अभी कोई एट्रिब्यूशन नहीं (डीबग बिल्ड, या SDK ने अभी रिपोर्ट नहीं किया)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>पूरा डेटा क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>कोई AIO डेटा नहीं</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>एट्रिब्यूशन</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>विज्ञापन ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>AppsFlyer ID</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>इंस्टॉल का स्रोत</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>AIO कन्वर्ज़न</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>मेरे वॉलेट पर वापस जाएँ</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>अनुमानित बैलेंस</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>मौजूदा बैलेंस</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>माइनिंग चालू है</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>माइनिंग रोकें</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>माइनिंग शुरू करें</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>अपने-आप साइन इन और प्रोफ़ाइल एक्सपोर्ट से पहले पूछा जाता है</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>यह इस डिवाइस पर पहले से सहेजे सत्र की रक्षा करता है: अपने-आप साइन इन करने और प्रोफ़ाइल की कॉपी देने से पहले ऐप आपका फ़िंगरप्रिंट या चेहरा माँगता है।</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>यह आपके पासवर्ड की जगह नहीं लेता और खुद कुछ एन्क्रिप्ट नहीं करता — हाथ से साइन इन पहले की तरह काम करता है।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>में से इस्तेमाल</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>लॉगिन नाम</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>झटपट कनेक्ट करें</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>विज्ञापन ब्लॉकिंग चालू है</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>कनेक्ट नहीं हो सका: Tarvel VPN सेवा नहीं चल रही है।</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN डिस्कनेक्ट हो गया। VPN सेवा अचानक बंद हो गई।</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>डिस्कनेक्ट करें</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>स्थानीय फ़िल्टर शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>VPN कनेक्शन टूट गया: इसकी श्रृंखला अब इंटरनेट तक नहीं पहुँचती।</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>VPN कनेक्शन टूट गया: VPN सेवा बंद हो गई।</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>VPN कनेक्शन टूट गया: इसकी श्रृंखला से इंटरनेट नहीं है।</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>VPN कनेक्शन समाप्त हुआ: बहुत देर तक कोई ट्रैफ़िक नहीं गुज़रा।</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>VPN कनेक्शन बहाल नहीं हो सका: इसकी श्रृंखला से इंटरनेट नहीं है।</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>जब तक आप फिर से कनेक्ट या डिस्कनेक्ट नहीं करते, आपका ट्रैफ़िक अवरुद्ध रहेगा।</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>जब तक आप फिर से कनेक्ट नहीं करते, आपका ट्रैफ़िक सुरक्षित नहीं है।</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>कनेक्ट हो रहा है</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN कनेक्ट है</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN कनेक्ट नहीं है</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>विज्ञापन ब्लॉक करें</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>ऐप्स और वेबसाइटों के ज़्यादातर विज्ञापन छिपाता है</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite बड़े विज्ञापन नेटवर्क रोकता है, Google का भी। Pro लंबी पूँछ के साथ ट्रैकर और छिपे एनालिटिक्स भी रोकता है</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>मैलवेयर और फ़िशिंग ब्लॉक करें</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>पासवर्ड और पैसे चुराने वाली धोखाधड़ी और वायरस वाली साइटों से बचाता है</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite लंबे समय से ज्ञात खतरों को कवर करता है। Pro रोज़ अपडेट होता है और नई धोखाधड़ी साइटों को फैलने से पहले पकड़ लेता है</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>जुआ ब्लॉक करें</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>कैसीनो और सट्टेबाज़ी की साइटें ब्लॉक करता है</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>वयस्क साइटें ब्लॉक करें</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>वयस्क वेबसाइटें छिपाता है। परिवार के डिवाइसों के लिए उपयोगी</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite जानी-मानी साइटों को कवर करता है। Pro मिरर साइटें और वह लंबी पूँछ भी पकड़ता है जो Lite से छूट जाती है</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>VPN कनेक्ट रहने तक हर ऐप में अनचाही सामग्री ब्लॉक करता है। Lite सूचियाँ तुरंत और बिना पता चले काम करती हैं; Pro सूचियाँ कहीं ज़्यादा ब्लॉक करती हैं और कनेक्ट होने में थोड़ा ज़्यादा समय लेती हैं</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>कॉन्फ़िगर नहीं है</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>बदलाव दोबारा कनेक्ट करने के बाद लागू होंगे</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Pro सूचियों में लाखों डोमेन होते हैं — कनेक्ट होने में थोड़ा ज़्यादा समय लगता है और ऐप ज़्यादा संसाधन इस्तेमाल करता है</translation>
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
        <translation>अगर कोई साइट ठीक से न चले, तो उसका फ़िल्टर वापस Lite पर कर दें</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>रैंडम कनेक्शन</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>कोई भी उपलब्ध</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>नोड</translation>
    </message>
    <message>
        <source>node</source>
        <translation>नोड</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>बिना नाम का फ़ोल्डर</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>यह टोकन नाम या चिह्न आरक्षित है</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>यह टोकन नाम या चिह्न मान्य नहीं है</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>टोकन का नाम सेट करें</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>टोकन का चिह्न सेट करें</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>टोकन की संख्या सेट करें</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>नियंत्रक पता</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>रंग बनाएँ</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>टोकन बनाएँ</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>वॉलेट नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>नया वॉलेट बनाएँ</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>वॉलेट का नाम</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>वॉलेट का कॉइन</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>मौजूदा लॉगिन नाम या पासवर्ड गलत है</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>लॉगिन नाम और पासवर्ड बदल दिए गए</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>लॉगिन नाम और पासवर्ड</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>ये कहीं सहेजे नहीं जाते: यही वह कुंजी हैं जिससे आपकी प्रोफ़ाइल एन्क्रिप्ट है। इन्हें बदलने पर इस डिवाइस पर प्रोफ़ाइल फिर से एन्क्रिप्ट होती है।</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>मौजूदा लॉगिन नाम</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>मौजूदा पासवर्ड</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>नया लॉगिन नाम</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>नया पासवर्ड दोहराएँ</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>आपका एक्सपोर्ट किया HEX बदल जाएगा</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>बदलाव के बाद इसे फिर से एक्सपोर्ट करें। आपका सीड वाक्यांश वही रहेगा।</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>क्या आप वाकई यह फ़ोल्डर हटाना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>प्रोफ़ाइल अलग करें</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>इससे प्रोफ़ाइल सिर्फ़ इस डिवाइस से हटती है। प्रोफ़ाइल हटाई नहीं जाती: यह नेटवर्क पर मौजूद रहती है, और आप सीड वाक्यांश, फ़ाइल या HEX से किसी भी डिवाइस पर फिर से साइन इन कर सकते हैं।</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>नेटवर्क पर पहले से प्रकाशित रिकॉर्ड वहीं रहते हैं — वितरित लेजर का कोई मालिक नहीं होता जो उन्हें वापस ले सके।</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>अपना सीड वाक्यांश, फ़ाइल या HEX संभालकर रखें: यही कॉपी फिर से साइन इन करने का तरीका है। इसके बिना इस प्रोफ़ाइल में लौटने का कोई रास्ता नहीं।</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>इस डिवाइस पर अलग करें</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>मेरे वॉलेट पर वापस जाएँ</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>पता क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>छवि तैयार नहीं की जा सकी</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>फ़ुल स्क्रीन में दिखाएँ</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>माँगी गई राशि (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>जमा पता</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>पता शेयर करें</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>पते की छवि तैयार है।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>छवि कॉपी करें</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>छवि सहेजें</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>छवि क्लिपबोर्ड पर कॉपी की गई</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG छवि (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>छवि सहेजी नहीं जा सकी</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>डेवलपर मेन्यू</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>टेस्टिंग के लिए स्विच और स्क्रीन। ये ऐप के काम करने का तरीका बदलते हैं — अगर आप नहीं जानते कि ये क्या करते हैं, तो इन्हें न छेड़ें।</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker चालू करें</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>क्रैश और बग रिपोर्ट इश्यू ट्रैकर को भेजें</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>कनेक्शन</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>पीयर जिनसे यह नोड अभी बात कर रहा है</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>मौजूदा रन का लॉग ऐप में पढ़ें</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>लॉग एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>कोई रन चुनें और उसकी लॉग फ़ाइल शेयर करें</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>एट्रिब्यूशन</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>यह इंस्टॉल कहाँ से आया, जैसा रिपोर्ट हुआ</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>सामग्री फ़िल्टर</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>कौन-सी ब्लॉक सूचियाँ टनल तक पहुँचीं, और कब</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>प्रोफ़ाइल और सारा यूज़र डेटा हटाएँ</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>इस डिवाइस की सभी प्रोफ़ाइल मिटाता है और ऐप बंद करता है</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>डेवलपर मेन्यू</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker चालू करें</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>लॉग एक्सपोर्ट करें</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>नेटवर्क कनेक्शन की प्रतीक्षा</translation>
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
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>फ़ाइल हटाई नहीं जा सकी</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>अभी कोई पीयर नहीं। लोकेशन पृष्ठ बताता है कि नेटवर्क से कैसे जुड़ें।</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>फ़ाइल नहीं मिली</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>एक्सपोर्ट का पथ अमान्य है</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>फ़ाइल एक्सपोर्ट करने के लिए पर्याप्त खाली जगह नहीं है</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>फ़ाइल एक्सपोर्ट नहीं हो सकी</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>इस पथ पर फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>फ़ाइल एक्सपोर्ट की गई</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>अमान्य स्वामी</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>फ़ोल्डर नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>मूल फ़ोल्डर नहीं मिला</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>मूल आइटम फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>फ़ोल्डर का नाम अमान्य है</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>फ़ोल्डर हटाया नहीं जा सका</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>DNS पता दर्ज करें</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>यह DNS सर्वर जवाब नहीं दे रहा है</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>कस्टम DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>DNS पता, जैसे</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>DNS सर्वर साइटों के नाम को पतों में बदलता है। लुकअप टनल के अंदर ही रहते हैं; फ़िल्टर करने वाले सर्वर हर ऐप में मैलवेयर या वयस्क सामग्री भी ब्लॉक करते हैं</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>आपका अपना सर्वर</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>डिफ़ॉल्ट — कोई सेटअप नहीं</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>अपलोड करने के लिए फ़ाइल यहाँ छोड़ें</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>कोई परिणाम नहीं मिला</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>आपका फ़ोल्डर खाली है</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>आपका स्टोरेज खाली है</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>अपनी पहली फ़ाइल जोड़ें</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>आपका IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>वाक्यांश</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>रिकवरी वाक्यांश कॉपी किया गया</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX कॉपी किया गया</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>प्रोफ़ाइल एक्सपोर्ट की गई।</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>प्रोफ़ाइल फ़ाइल के लिए फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>यहाँ सहेजें</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>फ़ाइल के रूप में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX के रूप में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>वाक्यांश के रूप में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>एक एन्क्रिप्टेड फ़ाइल। जिसके पास यह और आपकी क्रेडेंशियल हों, वह आपके रूप में साइन इन कर सकता है।</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>आपके मौजूदा लॉगिन नाम और पासवर्ड से एन्क्रिप्ट की गई एक पंक्ति। इनमें से कोई भी बदलें तो यह पंक्ति काम करना बंद कर देगी।</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>क्रम से 24 शब्द। पासवर्ड चाहे जो हो, ये अकेले ही प्रोफ़ाइल बहाल कर देते हैं।</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>आपके मौजूदा लॉगिन नाम और पासवर्ड से जुड़ा है।</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>उन्हें बदलें</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>मैं समझता/समझती हूँ कि मेरे वॉलेट का डेटा मेरे लॉगिन नाम और पासवर्ड से सुरक्षित रूप से एन्क्रिप्ट किया जाएगा।</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>मैं समझता/समझती हूँ कि रिकवरी फ़ाइल खो जाने पर मैं अपने वॉलेट और फ़ंड तक हमेशा के लिए पहुँच खो दूँगा/दूँगी।</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>मैं समझता/समझती हूँ कि रिकवरी %1 खो जाने पर मैं अपने वॉलेट और फ़ंड तक हमेशा के लिए पहुँच खो दूँगा/दूँगी।</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>मैं समझता/समझती हूँ कि मुझे अपना रिकवरी %1 कभी किसी से शेयर नहीं करना चाहिए</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>प्रोफ़ाइल एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>रिकवरी %1 कॉपी करें</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>वाक्यांश</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>फ़ाइल नहीं मिली</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>प्रोफ़ाइल एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>आपकी प्रोफ़ाइल की कॉपी जिसके पास हो, वह आपके रूप में साइन इन कर सकता है। इसे ऐसी जगह रखें जहाँ सिर्फ़ आप पहुँच सकें।</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>फ़ाइल के रूप में</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>एक एन्क्रिप्टेड .profile जिसे आप सुरक्षित जगह रखें</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>वाक्यांश के रूप में</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>लिखकर रखने के लिए 24 शब्द। पासवर्ड बदलने पर भी मान्य रहते हैं</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>HEX के रूप में</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>मौजूदा लॉगिन नाम और पासवर्ड से जुड़ी एक पंक्ति</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>एक्सपोर्ट की पुष्टि करें</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>वॉलेट को सुरक्षित रूप से इस्तेमाल करने और आसानी से बहाल करने के लिए अपनी प्रोफ़ाइल एक्सपोर्ट करें और किसी भरोसेमंद जगह सहेजें:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>प्रोफ़ाइल एक्सपोर्ट करें...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>छोड़ें&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>प्रोफ़ाइल एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>एक कॉपी सहेजें जिससे यह प्रोफ़ाइल बहाल हो सके</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>यूज़रनेम</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>वह सार्वजनिक नाम जिससे दूसरे आपको ढूँढते हैं</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>लॉगिन नाम और पासवर्ड</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>वह जोड़ी बदलें जिससे प्रोफ़ाइल एन्क्रिप्ट है</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>लॉग आउट करें</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>इस डिवाइस पर लॉग आउट करें, प्रोफ़ाइल बनी रहेगी</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>प्रोफ़ाइल अलग करें</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>इसकी कुंजियाँ सिर्फ़ इस डिवाइस से हटाएँ</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>फ़ाइल एन्क्रिप्ट की गई</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>फ़ाइल डिक्रिप्ट की गई</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>गोपनीयता समझौता 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2.1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 मई, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>फ़ाइल अपलोड करने के लिए पर्याप्त खाली जगह नहीं है</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>नाम पहले से मौजूद है</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>अभी कुछ डाउनलोड नहीं हुआ</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>अपडेट %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>अभी डाउनलोड नहीं हुआ</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>डाउनलोड %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>जाँचा %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>सामग्री फ़िल्टर</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>डिस्क पर सूचियाँ</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>कॉन्फ़िगर की गई सूचियाँ</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>कोई फ़िल्टर चालू नहीं है</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>ज़बरदस्ती अपडेट करें</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>फ़ोल्डर बनाया गया: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>फ़ोल्डर हटाया गया</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>वाक्यांश के रूप में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX के रूप में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>फ़ाइल के रूप में एक्सपोर्ट करें</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>ट्रैफ़िक अवरुद्ध: VPN कनेक्शन टूट गया</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>डिस्कनेक्ट करें</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>माइनिंग इनाम छिपाएँ</translation>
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
        <translation>प्रोफ़ाइल फ़ाइल</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>सीड वाक्यांश</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>वाक्यांश सत्यापित नहीं हो सका</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, लॉगिन नाम या पासवर्ड गलत है</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>वाक्यांश गलत है</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>लॉगिन पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>अपनी प्रोफ़ाइल बहाल करें</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>अपनी क्रेडेंशियल सेट करें</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>चुनें कि आपने प्रोफ़ाइल कैसे सहेजी थी</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>ये इस डिवाइस के लिए नई क्रेडेंशियल हैं</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>इस फ़ाइल का लॉगिन नाम और पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>इस प्रोफ़ाइल से एक्सपोर्ट किया गया HEX चिपकाएँ</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>एक्सपोर्ट की गई .profile फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>सभी 24 शब्द क्रम से दर्ज करें</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>आपके लिखे हुए 24 शब्द</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>आपका एक्सपोर्ट किया हुआ टेक्स्ट, लॉगिन नाम और पासवर्ड से लॉक</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>ऐप से एक्सपोर्ट की गई .profile फ़ाइल</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>24 में से %1 शब्द</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>HEX दर्ज करें</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>इंपोर्ट के लिए प्रोफ़ाइल फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>फ़ाइल चुनें...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>लॉगिन नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>प्रोफ़ाइल बहाल करें</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>कुंजी पढ़ना विफल रहा: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>कुंजी लिखना विफल रहा: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>कुंजी हटाना विफल रहा: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>तृतीय-पक्ष लाइसेंस</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>पर्याप्त स्टोरेज उपलब्ध नहीं है।
सिर्फ़ लाइट मोड चालू किया जा सकता है</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>बदलाव रीस्टार्ट के बाद लागू होंगे</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>लाइट चेन</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>उपलब्ध स्टोरेज</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>स्टोरेज लोड हो रहा है...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>स्थानीय विज्ञापन ब्लॉकर</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>विज्ञापन ब्लॉकिंग Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>स्थानीय फ़िल्टरिंग कॉन्फ़िगर नहीं है: लोड करने के लिए कोई फ़िल्टर सूची नहीं है।</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>स्थानीय रूप से, आपकी लोकेशन</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>कॉन्फ़िगर नहीं है</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>कनेक्शन के लिए क्षेत्र चुनें</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>स्थानीय रूप से, आपकी लोकेशन</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>कनेक्शन के लिए क्षेत्र चुनें</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>कोई देश चुनें, हम आपको उसके सर्वर से कनेक्ट कर देंगे</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>अभी कोई VPN नोड कोई देश नहीं दे रहा है।</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>कनेक्शन के लिए क्षेत्र चुनें</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>अभी कोई VPN नोड कोई देश नहीं दे रहा है।</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>लॉग एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>शेयर करने के लिए फ़ाइल पर टैप करें</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>कोई लॉग नहीं मिला</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>नवीनतम</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>यह खोज बहुत ज़्यादा समय ले रही है</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>पुरानी पंक्तियाँ इस दृश्य से हटा दी गईं; लॉग फ़ाइल में वे मौजूद हैं।</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>लॉग में खोजें...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>लॉग: टेक्स्ट कॉपी किया गया।</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>लॉग: फ़ंक्शन कॉपी किया गया।</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>सार्वजनिक</translation>
    </message>
    <message>
        <source>test</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>local</source>
        <translation>स्थानीय</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>ईमेल या पासवर्ड गलत है</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>आपने जो ईमेल या पासवर्ड दर्ज किया वह गलत है। कृपया अपनी क्रेडेंशियल जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>प्रोफ़ाइल नहीं मिलीं</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>कोई मेल खाती प्रोफ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>साइन इन की पुष्टि करें</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>अगली बार अपने-आप साइन इन होने दें?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>फ़ाइलों का रूपांतरण जारी है…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>साइन इन</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>यह विकल्प चालू करने पर ऐप आपकी लॉगिन क्रेडेंशियल याद रखेगा और अगली बार खोलने पर आपको अपने-आप साइन इन कर देगा।</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>इसे सिर्फ़ किसी भरोसेमंद निजी डिवाइस पर इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>साइन इन त्रुटि</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>बायोमेट्रिक</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>बायोमेट्रिक इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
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
        <translation>कस्टम</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>स्क्रीन पर रिकवरी शब्द या कुंजी दिखने के दौरान बग रिपोर्ट रुकी रहती हैं</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>ज़रूरी अनुमतियाँ नहीं दी गईं।&lt;br&gt;
            ऐप्लिकेशन आगे नहीं चल सकता और बंद हो जाएगा।</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>VPN चालू रखें</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>बैटरी बचाने के लिए Android बैकग्राउंड में VPN बंद कर सकता है। कनेक्शन बनाए रखने के लिए Mirelk को बिना पाबंदी चलने दें</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>अनुमति दें</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>दोबारा न पूछें</translation>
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
        <translation>लोकेशन</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>स्टोरेज</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>वॉलेट</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>अलर्ट</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>एक समय में ऐप्लिकेशन का सिर्फ़ एक इंस्टेंस चल सकता है।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>माइनिंग</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>पर्याप्त स्टोरेज उपलब्ध नहीं है।
सिर्फ़ लाइट मोड चालू किया जा सकता है</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>इससे पूरी चेन डाउनलोड होगी। क्या आप माइनिंग शुरू करने के लिए तैयार हैं?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>इससे डाउनलोड किया गया चेन डेटा हट जाएगा। क्या आप वाकई माइनिंग रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>पूरी चेन का डाउनलोड शुरू हुआ</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>माइनिंग रुकी</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine के लिए कंट्रोल बनाए जा रहे हैं...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>नेटवर्क सक्रिय</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>नेटवर्क से कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>नेटवर्क </translation>
    </message>
    <message>
        <source>active</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>निष्क्रिय</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>मेरे वॉलेट</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>कुल संपत्ति</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>नया वॉलेट जोड़ें</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>कोई नाम नहीं</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>अभी कोई पीयर नहीं। किसी नेटवर्क से जुड़ने के लिए Mirelk को किसी नोड के पते के साथ शुरू करें:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>नेटवर्क के साथ सिंक हो रहा है…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>जमा हुआ</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>माइनिंग इनाम</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>आपके लिए कोई सूचना नहीं है</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>पता क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>जमा वॉलेट</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>स्पॉट वॉलेट</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>VPN कनेक्शन विफल रहा</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>स्टेल्थ मोड </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>चालू किया गया</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>बंद किया गया</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>VPN से सुरक्षित रूप से&lt;br&gt;कनेक्ट करने के लिए टैप करें</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>एक क्लिक में अपना डेटा सुरक्षित करें</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>कनेक्शन की स्थिति</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>देखें कि आप सुरक्षित रूप से कनेक्ट हैं&lt;br&gt;या नहीं। अपनी VPN सुरक्षा पर नज़र रखें</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>लोकेशन चुनें&lt;br&gt;और कनेक्शन जानकारी</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>आगे बढ़ने के लिए उपलब्ध विकल्पों की सूची से कोई लोकेशन चुनें</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>वॉलेट एक्सेस</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>अपना बैलेंस और कमाई देखें।&lt;br&gt;आपकी सारी माइनिंग एक ही जगह</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>सूचनाएँ और सेटिंग्स</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>अलर्ट और पसंद यहाँ संभालें।&lt;br&gt;एक बार सेट करें, हमेशा आनंद लें।</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>आपका बचा हुआ स्टोरेज&lt;br&gt;यहाँ दिखता है</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>नाम से फ़ाइलें खोजें</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>विकल्प देखने के लिए टैप करके रखें</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>आपका अनुमानित बैलेंस</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>क्रिप्टो एसेट की कीमत&lt;br&gt;लगातार बदलती रहती है</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>आपके हाल के लेन-देन&lt;br&gt;यहाँ दिखते हैं</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>एक और वॉलेट बनाने के लिए टैप करें&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>KELT बैलेंस, सक्रिय&lt;br&gt;वॉलेट बदलें</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>चरण </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>कनेक्शन का कोई डेटा नहीं</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>कनेक्शन:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>पहला:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>अपने-आप अपडेट</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>कनेक्शन अपडेट करें</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>कोई कनेक्शन उपलब्ध नहीं</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>सिर्फ़ लैटिन अक्षरों की अनुमति है</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>गैलरी</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>इस रूप में जारी रखें</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>कई प्रोफ़ाइल इन क्रेडेंशियल को साझा करती हैं। साइन इन करने के लिए एक चुनें।</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>बंद करने के लिए कहीं भी टैप करें</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>बंद करने के लिए Esc दबाएँ</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Ostrel वॉलेट में KELT जमा करें</translation>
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
        <translation>रुकिए — VPN तभी चलता है जब ऐप खुला हो। बाहर निकलें और अपनी गोपनीयता भी खो दें?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>खाता बनाकर
आप स्वीकार करते हैं कि</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>अपनी लॉगिन क्रेडेंशियल की सुरक्षा&lt;br&gt;की ज़िम्मेदारी पूरी तरह आपकी है।&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>ये क्रेडेंशियल खो जाने पर कंपनी&lt;br&gt;आपके खाते की पहुँच बहाल नहीं कर सकती।&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>आपके खाते से किए गए सभी काम&lt;br&gt;आपके माने जाएँगे।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>रिकवरी वाक्यांश कॉपी किया गया</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX कॉपी किया गया</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>आपका रिकवरी वाक्यांश</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>यह आपका अनोखा 24 शब्दों वाला रिकवरी वाक्यांश है। प्रोफ़ाइल तक दोबारा पहुँचने का यही एकमात्र तरीका है। इसे लिख लें और किसी सुरक्षित जगह रखें — बेहतर हो कि ऑफ़लाइन और नज़रों से दूर।</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>रिकवरी वाक्यांश</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX वाक्यांश (लॉगिन नाम और पासवर्ड से एन्क्रिप्ट किया गया)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>मैं समझता/समझती हूँ कि रिकवरी वाक्यांश खो जाने पर मैं अपनी प्रोफ़ाइल और फ़ंड तक हमेशा के लिए पहुँच खो दूँगा/दूँगी</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>मैं समझता/समझती हूँ कि मुझे अपना रिकवरी वाक्यांश कभी किसी से शेयर नहीं करना चाहिए</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>क्या आप वाकई यह फ़ाइल हटाना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>वॉलेट का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>वॉलेट का नाम छोटा होना चाहिए</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>वॉलेट का नाम बदलें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>मेरे वॉलेट पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>कैमरा एक्सेस की प्रतीक्षा…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>इस डिवाइस पर कोई कैमरा नहीं मिला।</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>कैमरा एक्सेस अस्वीकार किया गया। कोड स्कैन करने के लिए सिस्टम सेटिंग्स में अनुमति दें।</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>कैमरे को भुगतान के QR कोड की ओर करें</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Mirelk का डेटा फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>पूरा फ़ोल्डर पथ दर्ज करें, जैसे %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Mirelk डेटा के लिए फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>यह फ़ोल्डर इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>कृपया Tarvel डेटा के लिए फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>प्राप्त</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>भेजा गया</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>आपके पास 2 GB से कम खाली स्टोरेज बचा है।&lt;br&gt;पूरे इनाम पाने के लिए और स्टोरेज चाहिए।&lt;br&gt;नहीं तो ऐप लाइट चेन मोड पर चला जाएगा।</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>यह संदेश दोबारा न दिखाएँ</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>अनुवाद उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>भाषा बदल दी गई</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>एक्सपोर्ट की पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>बायोमेट्रिक बंद करने की पुष्टि करें</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>बायोमेट्रिक प्रमाणीकरण विफल रहा। सेटिंग नहीं बदली</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>इससे सिर्फ़ इस डिवाइस से कुंजियाँ हटती हैं। प्रोफ़ाइल बनी रहती है। पुष्टि के लिए लॉगिन नाम और पासवर्ड दर्ज करें।</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>डिस्कनेक्ट करें</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>लॉगिन नाम या पासवर्ड गलत है</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>प्रोफ़ाइल हटाई नहीं जा सकी</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>क्या आप वाकई लॉग आउट करना चाहते हैं?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>इससे इस डिवाइस की सभी प्रोफ़ाइल और सारा यूज़र डेटा हट जाता है, फिर ऐप बंद हो जाता है। जो प्रोफ़ाइल एक्सपोर्ट नहीं की गईं, वे वापस नहीं मिल सकतीं।</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>सब कुछ हटाएँ</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN इस्तेमाल करने वाले ऐप्स</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN को बायपास करने वाली साइटें</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>एक्सपोर्ट, यूज़रनेम, क्रेडेंशियल</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>मल्टी-हॉप, DNS, सामग्री फ़िल्टर</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>पासवर्ड टाइप किए बिना ऐप अनलॉक करें</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>इंटरफ़ेस की भाषा</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>ट्यूटोरियल दिखाएँ</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>ऐप को फिर से देखें</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>वर्शन, लाइसेंस, लिंक</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>डेवलपर मेन्यू</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>टेस्टिंग टूल</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>डेटा फ़ोल्डर</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>प्रोफ़ाइल कहाँ सहेजी है</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>डेटा फ़ोल्डर बदल दिया गया। लागू करने के लिए Mirelk रीस्टार्ट करें। मौजूदा डेटा नहीं हिलाया जाता।</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>लॉग आउट करें</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>खाते में ले जाया गया</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>साइन इन विकल्प</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>फिर से स्वागत है</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>अपनी प्रोफ़ाइल बनाएँ</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>यह डिवाइस आपके सत्र को कैसे संभाले</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>चलिए Mirelk में चलें</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>शुरू करने के लिए अपनी जानकारी दर्ज करें</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>लॉगिन नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>पहला नोड</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>सर्वर IP: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>अमान्य IP पता</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>मैं खाते की सुरक्षा की अपनी ज़िम्मेदारी समझता/समझती हूँ और स्वीकार करता/करती हूँ</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>अगली बार अपने-आप साइन इन होने दें?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>सिर्फ़ भरोसेमंद डिवाइस पर इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>लॉग इन करें</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>रजिस्टर करें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>साइन इन पर वापस जाएँ?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>पहले से खाता है?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>खाता नहीं है?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>खाता बनाएँ</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>कोई और प्रोफ़ाइल चाहिए?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>इंपोर्ट करें</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>सच्ची गोपनीयता की
खोज शुरू करें</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>पारंपरिक VPN भरोसा माँगते हैं। हम उसकी ज़रूरत ही खत्म कर देते हैं — कोई लॉग नहीं, कोई केंद्रीय सर्वर नहीं, हर यूज़र एक नोड है।</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>विकेंद्रीकृत और सच में गुमनाम</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>कोई लॉग नहीं, कोई केंद्रीय सर्वर नहीं</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>स्थानीय पाबंदियों के बिना आज़ादी से ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>कहीं से भी कोई भी साइट खोलें</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>ऑल-इन-वन गोपनीयता</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, सुरक्षित स्टोरेज और निजी मैसेजिंग</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>नया वॉलेट बना दिया गया</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>फ़ोल्डर </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>हाल की फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>अरे, सुरक्षित स्टोरेज के फ़ायदे जानिए!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>नमस्ते! यहाँ आप अपनी निजी फ़ाइलें सुरक्षित रूप से रख सकते हैं।</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>यह विकेंद्रीकृत स्टोरेज है — क्लाउड स्टोरेज या सामान्य हार्ड ड्राइव से ज़्यादा सुरक्षित।</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>जब आप कोई फ़ाइल अपलोड करते हैं, तो वह टुकड़ों में बँट जाती है।</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>हर टुकड़ा एन्क्रिप्ट होकर नेटवर्क के अलग-अलग नोड पर भेजा जाता है।</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>जब आपको फ़ाइल चाहिए, तो वह उन एन्क्रिप्टेड टुकड़ों से फिर से जोड़ी जाती है।</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>आपके सिवा किसी की इस तक पहुँच नहीं है। फ़ाइल कभी एक जगह या पूरी की पूरी आपके डिवाइस पर नहीं रखी जाती।</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>आप क्या रखते हैं, यह आपके सिवा कोई नहीं जानता।</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>हम भी सामग्री नहीं देख सकते। सब कुछ सीधे आपके डिवाइस पर एन्क्रिप्ट होता है।</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>डेटा सुरक्षा की चिंता किए बिना आप फ़ाइलें अपलोड कर सकते हैं और फ़ोल्डर बना सकते हैं।</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>यह दस्तावेज़, मीडिया फ़ाइलें या कोई भी संवेदनशील जानकारी रखने के लिए सुविधाजनक है।</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>बस &quot;फ़ाइल जोड़ें&quot; या &quot;फ़ोल्डर बनाएँ&quot; पर टैप करें और जो चाहिए अपलोड करें।</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>नमस्ते! जानिए Mirelk सामान्य VPN से बेहतर क्यों है।</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>सामान्य VPN में आपका ट्रैफ़िक उस कंपनी को दिखता है जिसकी यह सेवा है।</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>वह आपके डेटा को ट्रैक या सहेज सकती है।</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk के कोई केंद्रीय सर्वर नहीं हैं।</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>नेटवर्क दूसरे यूज़र्स के डिवाइसों से बना है।</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>आपका ट्रैफ़िक एन्क्रिप्ट होता है, टुकड़ों में बँटता है और अलग-अलग डिवाइसों से होकर जाता है।</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>इसलिए कोई नहीं देख सकता कि आप कहाँ जाते हैं, न ही उस गतिविधि को आपसे जोड़ सकता है।</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>इसके अलावा, Mirelk के साथ आपके कनेक्शन से अवैध ट्रैफ़िक भेजना तकनीकी रूप से असंभव है।</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>सामान्य VPN, खासकर मुफ़्त वाले, में आपका कनेक्शन आपकी जानकारी के बिना दूसरों के मकसद के लिए इस्तेमाल हो सकता है।</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>मज़े से इस्तेमाल करें, तकनीकी सूचनाएँ चालू करना न भूलें, और हम संपर्क में रहेंगे।</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>नमस्ते! यह आपका विकेंद्रीकृत क्रिप्टो वॉलेट है, जो किसी निजी डेटा से जुड़ा नहीं है।</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>यही इसे सुरक्षित बनाता है।</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>अगर आप क्रिप्टोकरेंसी इस्तेमाल करते हैं, तो इस समाधान पर भरोसे से निर्भर रह सकते हैं।</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>यह एक सामान्य विकेंद्रीकृत वॉलेट से भी ज़्यादा सुरक्षित है।</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>हमारा वॉलेट DFS और Ostrel नेटवर्क पर चलता है।</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>इसलिए आपका IP पता, लोकेशन और दूसरा निजी डेटा आपके लेन-देन से नहीं जुड़ता।</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>यहाँ आप KELT टोकन और दूसरी क्रिप्टोकरेंसी रख, पा और भेज सकते हैं।</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>नमस्ते! अगर आप कमाना चाहते हैं, तो नोड चलाकर Ostrel नेटवर्क की मदद कर सकते हैं।</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>नेटवर्क ट्रैफ़िक का एक हिस्सा आपके डिवाइस से होकर गुज़रेगा।</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>इसके बदले आपको KELT टोकन में इनाम मिलेंगे।</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>यह बिटकॉइन माइनिंग जैसा है, पर बिना जटिल गणनाओं या खास हार्डवेयर के।</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>आप बस अपने संसाधन शेयर करते हैं और नेटवर्क को तेज़ चलने और बढ़ने में मदद करते हैं।</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>अगर आप जानना चाहते हैं कि नोड कैसे काम करते हैं और आप कितना कमा सकते हैं, तो सारी जानकारी हमारे ब्लॉग पर है।</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Veltrine तैयार हो रहा है...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Veltrine डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>नेटवर्क से डेटा मिल रहा है...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>कनेक्शन की प्रतीक्षा...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>सेक्शन</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Veltrine की अखंडता जाँची जा रही है...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine के लिए कंट्रोल बनाए जा रहे हैं...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>एक्टर डाउनलोड हो रहे हैं...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>पूरा हो रहा है...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>एक्टर</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;वेबसाइट खोलने के लिए &lt;b&gt;ठीक है&lt;/b&gt; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;अपडेट ज़रूरी है&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>कृपया नवीनतम वर्शन यहाँ से डाउनलोड करें: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;वर्शन मेल नहीं खाता&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>आपके नोड का वर्शन दूसरे नोड के समर्थित वर्शन से नया है। नोड के अपडेट होने तक प्रतीक्षा करें या पुराना क्लाइंट वर्शन यहाँ से इस्तेमाल करें: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;नेटवर्क असंगत है&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>कृपया अपडेट किया गया क्लाइंट यहाँ से डाउनलोड करें: </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>वॉलेट पता खाली है।</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>कॉइन के नाम में त्रुटि।</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>राशि खाली है।</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>वॉलेट पता मान्य नहीं है।</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>यूज़र %1 नहीं मिला।
यूज़रनेम सही है यह जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>कोई वॉलेट नहीं</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>इंपोर्ट डेटा खाली है</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>लॉगिन नाम और पासवर्ड खाली हैं।</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>आपने जो यूज़रनेम या पासवर्ड दर्ज किया वह गलत है। कृपया फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>JSON डेटा खाली है</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>इंपोर्ट त्रुटि</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>इंपोर्ट विफल: फ़ाइल एक्सेस</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>इंपोर्ट विफल: फ़ाइल की सामग्री</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>इंपोर्ट विफल: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>प्रोफ़ाइल सफलतापूर्वक इंपोर्ट हुई!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>एक्सपोर्ट विफल: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>एक्सपोर्ट विफल: फ़ाइल पथ</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>एक्सपोर्ट विफल: फ़ाइल एक्सेस</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>एक्सपोर्ट विफल: फ़ाइल लिखना</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>प्रोफ़ाइल फ़ाइल में सहेज दी गई!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>कोई फ़िल्टर नहीं चुना गया</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>डाउनलोड हो रहा है… डिस्क पर %2 में से %1 सूचियाँ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>कोई लॉग नहीं मिला</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>पर्याप्त खाली जगह नहीं है</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>फ़ाइलें खोलें</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>यह फ़ोल्डर खाली है</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>नया</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>लॉगिन नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>अधिकतम</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>यहाँ टैप करें</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>यहाँ क्लिक करें</translation>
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
        <translation>20 मई, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>वॉलेट</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>एक रिपोर्ट में ज़्यादा से ज़्यादा %1 छवियाँ होती हैं</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>बग रिपोर्ट भेजी गई! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>त्रुटि: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>त्रुटि: संपादित छवि सहेजी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>बग रिपोर्ट भेजने के लिए अपना Tracker API टोकन दर्ज करें।</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>बग ट्रैकर कॉन्फ़िगर नहीं है</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>अपना टोकन यहाँ से लें</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>टोकन</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>बग रिपोर्ट</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>विवरण (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>बग ट्रैकर कॉन्फ़िगर नहीं है</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>एक रिपोर्ट में ज़्यादा से ज़्यादा %1 छवियाँ होती हैं</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>एक छवि %1 MiB से बड़ी है</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>सर्वर का अनपेक्षित जवाब: कोई इश्यू ID नहीं</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>हाल के लेन-देन</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>कोई लेन-देन नहीं</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मूल्य</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>तारीख और समय</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>माइनिंग इनाम</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>मिंटिंग</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>ट्रांसफ़र का विवरण</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>राशि कॉपी की गई</translation>
    </message>
    <message>
        <source>From</source>
        <translation>भेजने वाला</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>भेजने वाला कॉपी किया गया</translation>
    </message>
    <message>
        <source>To</source>
        <translation>पाने वाला</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>पाने वाला कॉपी किया गया</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>हैश</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>हैश कॉपी किया गया</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>सेक्शन</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>सेक्शन कॉपी किया गया</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>तारीख कॉपी की गई</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>माइनिंग इनाम</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>मिंटिंग</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>स्वीकृत</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>प्रक्रिया में</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>मेरे वॉलेट पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>लेन-देन सफल!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>लेन-देन विफल!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>डाउनलोड विफल</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>अपडेट ज़रूरी है</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;वर्शन &lt;b&gt;%1&lt;/b&gt; पर</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>या यहाँ से डाउनलोड करें</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>ऐप अपडेट करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>यूज़रनेम 5 अक्षरों से लंबा होना चाहिए</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>यूज़रनेम 30 अक्षरों से छोटा होना चाहिए</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>यूज़रनेम किसी अंक से शुरू नहीं हो सकता</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>यूज़रनेम में सिर्फ़ अक्षर, अंक, अंडरस्कोर और बिंदु हो सकते हैं</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>यूज़रनेम अंडरस्कोर या बिंदु से शुरू या खत्म नहीं हो सकता</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>यूज़रनेम में लगातार अंडरस्कोर या बिंदु नहीं हो सकते</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>यूज़रनेम में कम से कम 2 अक्षर होने चाहिए</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>यूज़रनेम डोमेन नाम जैसा नहीं दिख सकता</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>यूज़रनेम में प्रतिबंधित शब्द हैं</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>यूज़रनेम में आधिकारिक या ब्रांड नाम नहीं हो सकते</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>यह यूज़रनेम पहले से मौजूद है</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>अब्ख़ाज़िया</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>अफ़ग़ानिस्तान</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>ऑलैंड द्वीपसमूह</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>अल्बानिया</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>अल्जीरिया</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>अमेरिकी समोआ</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>अंडोरा</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>अंगोला</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>एंगुइला</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>एंटीगुआ और बारबुडा</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>अर्जेंटीना</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>आर्मेनिया</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>अरूबा</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>ऑस्ट्रेलिया</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>ऑस्ट्रिया</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>अज़रबैजान</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>अज़ोरेस द्वीपसमूह</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>बहामास</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>बहरीन</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>बेलियरिक द्वीपसमूह</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>बांग्लादेश</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>बारबाडोस</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>बास्क देश</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>बेलारूस</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>बेल्जियम</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>बेलीज़</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>बेनिन</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>बरमूडा</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>भूटान</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>बोलीविया</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>बोनेयर, सिंट यूस्टेशियस और सबा</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>बोनेयर</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>बोस्निया और हर्ज़ेगोविना</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>बोत्सवाना</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>ब्राज़ील</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>ब्रिटिश कोलंबिया</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>ब्रिटिश हिंद महासागर क्षेत्र</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>ब्रिटिश वर्जिन द्वीपसमूह</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>ब्रुनेई</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>बुल्गारिया</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>बुर्किना फ़ासो</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>बुरुंडी</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>कंबोडिया</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>कैमरून</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>कनाडा</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>कैनरी द्वीपसमूह</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>केप वर्डे</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>केप वर्डे</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>केमैन द्वीपसमूह</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>मध्य अफ़्रीकी गणराज्य</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>सेउटा</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>चाड</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>चिली</translation>
    </message>
    <message>
        <source>China</source>
        <translation>चीन</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>कोकोस द्वीपसमूह</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>कोकोस द्वीप</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>कोलंबिया</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>कोमोरोस</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>कुक द्वीपसमूह</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>कोर्सिका</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>कोस्टा रिका</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>क्रोएशिया</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>क्यूबा</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>कुराकाओ</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>साइप्रस</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>चेकिया</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>चेक गणराज्य</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>कांगो लोकतांत्रिक गणराज्य</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>कांगो लोकतांत्रिक गणराज्य</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>डेनमार्क</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>जिबूती</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>डोमिनिका</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>डोमिनिकन गणराज्य</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>तिमोर-लेस्ते</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>पूर्वी तिमोर</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>इक्वाडोर</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>मिस्र</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>अल सल्वाडोर</translation>
    </message>
    <message>
        <source>England</source>
        <translation>इंग्लैंड</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>इक्वेटोरियल गिनी</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>इरिट्रिया</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>एस्टोनिया</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>इथियोपिया</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>यूरोपीय संघ</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>फ़ॉकलैंड द्वीपसमूह</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>फ़रो द्वीपसमूह</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>फ़िजी</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>फ़िनलैंड</translation>
    </message>
    <message>
        <source>France</source>
        <translation>फ़्रांस</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>फ़्रेंच पोलिनेशिया</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>गैबॉन</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>गैलापागोस द्वीपसमूह</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>गाम्बिया</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>जॉर्जिया</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>जर्मनी</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>घाना</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>जिब्राल्टर</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>यूनान</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>ग्रीनलैंड</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>ग्रेनाडा</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>गुआम</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>ग्वाटेमाला</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>ग्वेर्नसे</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>गिनी-बिसाऊ</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>गिनी-बिसाऊ</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>गिनी</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>गयाना</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>हैती</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>हवाई</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>होंडुरास</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>हांगकांग</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>हंगरी</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>आइसलैंड</translation>
    </message>
    <message>
        <source>India</source>
        <translation>भारत</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>इंडोनेशिया</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>ईरान</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>इराक</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>आयरलैंड</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>आइल ऑफ़ मैन</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>इज़राइल</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>इटली</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>आइवरी कोस्ट</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>जमैका</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>जापान</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>जर्सी</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>जॉर्डन</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>कज़ाख़स्तान</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>केन्या</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>किरिबाती</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>कोसोवो</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>कुवैत</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>किर्गिज़स्तान</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>लाओस</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>लातविया</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>लेबनान</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>लेसोथो</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>लाइबेरिया</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>लीबिया</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>लिकटेंस्टीन</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>लिथुआनिया</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>लक्ज़मबर्ग</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>मकाउ</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>मेडागास्कर</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>मदीरा</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>मलावी</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>मलेशिया</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>मालदीव</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>माली</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>माल्टा</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>मार्शल द्वीपसमूह</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>मार्शल द्वीप</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>मार्टिनिक</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>मॉरिटानिया</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>मॉरीशस</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>मेलिया</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>मेक्सिको</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>माइक्रोनेशिया</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>मोल्दोवा</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>मोनाको</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>मंगोलिया</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>मोंटेनेग्रो</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>मोंटसेराट</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>मोरक्को</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>मोज़ाम्बिक</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>म्यांमार</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>नामीबिया</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>नाटो</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>नाउरू</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>नेपाल</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>नीदरलैंड</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>नीदरलैंड</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>न्यूज़ीलैंड</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>निकारागुआ</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>नाइजर</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>नाइजीरिया</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>नियू</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>नॉरफ़ॉक द्वीप</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>उत्तर कोरिया</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>उत्तरी साइप्रस</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>उत्तरी मारियाना द्वीपसमूह</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>उत्तरी मारियाना द्वीपसमूह</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>नॉर्वे</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>ओमान</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>ओर्कनी द्वीपसमूह</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>ओसेशिया</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>पाकिस्तान</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>पलाऊ</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>फ़िलिस्तीनी क्षेत्र</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>फ़िलिस्तीन</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>पनामा</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>पापुआ न्यू गिनी</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>पराग्वे</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>पेरू</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>फ़िलीपींस</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>पिटकेर्न</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>पिटकेर्न द्वीपसमूह</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>पोलैंड</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>पुर्तगाल</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>प्यूर्टो रिको</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>क़तर</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>रापा नुई</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>उत्तर मैसिडोनिया</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>मैसिडोनिया गणराज्य</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>कांगो गणराज्य</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>रोमानिया</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>रूस</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>रवांडा</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>सबा द्वीप</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>पश्चिमी सहारा</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>सहरावी अरब लोकतांत्रिक गणराज्य</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>समोआ</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>सैन मैरिनो</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>साओ टोमे और प्रिंसिपे</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>साओ टोमे और प्रिंसिपे</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>सार्डिनिया</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>सऊदी अरब</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>स्कॉटलैंड</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>सेनेगल</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>सर्बिया</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>सेशेल्स</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>सिएरा लियोन</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>सिंगापुर</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>सिंट यूस्टेशियस</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>सिंट मार्टेन</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>स्लोवाकिया</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>स्लोवेनिया</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>सोलोमन द्वीपसमूह</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>सोमालिया</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>सोमालीलैंड</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>दक्षिण अफ़्रीका</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>दक्षिण कोरिया</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>दक्षिण सूडान</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>स्पेन</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>श्रीलंका</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>सेंट बार्थेलेमी</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>सेंट बार्थ</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>सेंट लूसिया</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>सेंट लूसिया</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>सेंट विंसेंट और ग्रेनेडाइंस</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>सेंट विंसेंट और ग्रेनेडाइंस</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>सूडान</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>सूरीनाम</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>इस्वातिनी</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>स्वाज़ीलैंड</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>स्वीडन</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>स्विट्ज़रलैंड</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>सीरिया</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>ताइवान</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>ताजिकिस्तान</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>तंज़ानिया</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>थाईलैंड</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>तिब्बत</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>टोगो</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>टोकेलाऊ</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>टोंगा</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>ट्रांसनिस्ट्रिया</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>त्रिनिदाद और टोबैगो</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>ट्यूनीशिया</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>तुर्की</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>तुर्कमेनिस्तान</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>तुर्क और कैकोस द्वीपसमूह</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>तुर्क और कैकोस</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>तुवालु</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>युगांडा</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>यूक्रेन</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>संयुक्त अरब अमीरात</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>यूनाइटेड किंगडम</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>संयुक्त राष्ट्र</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>संयुक्त राज्य अमेरिका</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>उरुग्वे</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>उज़्बेकिस्तान</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>वानुअतु</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>वेटिकन</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>वेटिकन सिटी</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>वेनेज़ुएला</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>वियतनाम</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>अमेरिकी वर्जिन द्वीपसमूह</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>वर्जिन द्वीपसमूह</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>वेल्स</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>यमन</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>ज़ाम्बिया</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>ज़िम्बाब्वे</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>अंटार्कटिका</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>क्रिसमस द्वीप</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>फ़्रेंच गयाना</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>फ़्रांसीसी दक्षिणी क्षेत्र</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>ग्वाडेलोप</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>मायोट</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>न्यू कैलेडोनिया</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>रियूनियन</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>सेंट मार्टिन</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>सेंट पियरे और मिकेलॉन</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>वालिस और फ़्यूचूना</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>सेंट हेलेना</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>दक्षिण जॉर्जिया और दक्षिण सैंडविच द्वीपसमूह</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>सेंट किट्स और नेविस</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>स्वालबार्ड और यान मायेन</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>संयुक्त राज्य अमेरिका के छोटे बाहरी द्वीप</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>कनेक्शन अंतिम चरण में है। इसे अब रोका नहीं जा सकता।</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>अभी कोई लोकेशन उपलब्ध नहीं है। थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>नोड</translation>
    </message>
    <message>
        <source>node</source>
        <translation>नोड</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>40 सेकंड में Mirelk की बेहतर सुरक्षा के बारे में जानें!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>यहाँ बंद किए गए ऐप्स VPN के बाहर से जाते हैं — आपका प्रदाता उनका ट्रैफ़िक देख सकता है। दोबारा कनेक्ट करने के बाद लागू</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>ऐप्स खोजें</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>सब VPN से</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>सब सीधे</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>VPN से</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>बायपास</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>साइट का पता दर्ज करें, जैसे </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>ये साइटें VPN के बाहर से जाती हैं, इसलिए आपका प्रदाता इन्हें देख सकता है। सबडोमेन भी शामिल। कुछ ब्राउज़र फिर भी साइट को VPN से भेज सकते हैं। दोबारा कनेक्ट करने के बाद लागू</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>लागू नहीं</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>कॉन्फ़िगर नहीं है</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%n चालू</numerusform>
            <numerusform>%n चालू</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>VPN सेटिंग्स</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>मल्टी-हॉप</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>अतिरिक्त सर्वर एग्ज़िट नोड से आपका असली IP छिपाते हैं। धीमा, पर ज़्यादा निजी</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>कौन-सा सर्वर साइटों के पते खोजता है</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>सामग्री फ़िल्टर</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>विज्ञापन, मैलवेयर, जुआ, वयस्क साइटें</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN इस्तेमाल करने वाले ऐप्स</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN को बायपास करने वाली साइटें</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>स्टोरेज ऑप्टिमाइज़ हो रहा है...&lt;br&gt;कृपया प्रतीक्षा करें...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>सुरक्षित मोड चालू है।</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>लेन-देन </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> स्वीकृत।</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> स्वीकृत नहीं हुआ।</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>लेन-देन स्वीकृति के लिए भेजा गया।</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>पस्स, आपके लिए वॉलेट गाइड तैयार है।</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>माइनिंग के बारे में जानें।</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>कोई पीयर जुड़ा नहीं है: बैलेंस नेटवर्क की प्रतीक्षा में हैं।</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>चेन सिंक हो रही है: बैलेंस बाद में दिखेंगे।</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>माइनिंग रोकें</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>माइनिंग शुरू करें</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>जमा करें</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>पता कॉपी करें</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>पता क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>वॉलेट का नाम बदलें</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>पता कॉपी करें</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>पता क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>वॉलेट का नाम बदलें</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>वॉलेट</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>वॉलेट का नाम सहेजा नहीं गया: नेटवर्क तक अभी पहुँचा नहीं गया है।</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>आपको माइनिंग पुरस्कार के रूप में %1 KELT मिले</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>आपको %1 मिंट किए गए KELT मिले</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>आपको उपयोगकर्ता %2 से %1 KELT मिले</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>आपने उपयोगकर्ता %2 को %1 KELT भेजे</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>आपको %1 KELT मिले</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>सच्ची गोपनीयता की
खोज शुरू करें</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>पारंपरिक VPN भरोसा माँगते हैं। हम उसकी ज़रूरत ही खत्म कर देते हैं — कोई लॉग नहीं, कोई केंद्रीय सर्वर नहीं, हर यूज़र एक नोड है।</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>विकेंद्रीकृत और सच में गुमनाम</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>कोई लॉग नहीं, कोई केंद्रीय सर्वर नहीं</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>स्थानीय पाबंदियों के बिना आज़ादी से ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>कहीं से भी कोई भी साइट खोलें</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>ऑल-इन-वन गोपनीयता</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, सुरक्षित स्टोरेज और निजी मैसेजिंग</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>मेरे पास पहले से प्रोफ़ाइल है</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>मेरे वॉलेट पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>आप उसी वॉलेट में पैसे भेजने की कोशिश कर रहे हैं</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>भुगतान की पुष्टि करें</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>यहाँ निकालें</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>यह वॉलेट पता नहीं है</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>उपलब्ध</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>प्राप्त राशि</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>नेटवर्क शुल्क</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>वॉलेट सिंक हो रहा है — बैलेंस अपडेट होते ही भेज सकेंगे</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>वह वॉलेट चुनें जिससे भेजना है</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>वॉलेट में मौजूद राशि दर्ज करें</translation>
    </message>
</context>
</TS>
