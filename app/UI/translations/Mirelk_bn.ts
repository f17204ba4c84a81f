<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>Ostrel দ্বারা চালিত</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>তৃতীয় পক্ষের লাইসেন্স</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>ব্যবহারকারীর নাম সরানো হয়েছে</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>ব্যবহারকারীর নাম সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>ব্যবহারকারীর নাম বদলান</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>এই নামটি পাবলিক: অন্যরা এটি দিয়েই আপনাকে খুঁজে পায়, এবং পুরো নেটওয়ার্কে এটি অনন্য। পরে বদলাতে পারবেন।</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>৬ থেকে ৩০ অক্ষর · ল্যাটিন অক্ষর, অঙ্ক, ডট ও আন্ডারস্কোর · অন্তত দুটি অক্ষর · অঙ্ক, ডট বা আন্ডারস্কোর দিয়ে শুরু হতে পারে না</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>ফাইল আপলোড করুন</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>ফাইল আপলোড করুন</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>ক্লিপবোর্ডে কপি হয়েছে</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>বিজ্ঞাপন ID খালি (ডিবাগ বিল্ড, এখনো আনা হয়নি বা ব্যবহারকারী সীমিত করেছেন)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>AppsFlyer ID খালি (ডিবাগ বিল্ড বা SDK চালু হয়নি)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>এখনো কোনো অ্যাট্রিবিউশন নেই (ডিবাগ বিল্ড, অথবা SDK এখনো জানায়নি)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>পুরো ডেটা ক্লিপবোর্ডে কপি হয়েছে</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>কোনো AIO ডেটা নেই</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>অ্যাট্রিবিউশন</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>বিজ্ঞাপন ID</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>AppsFlyer ID</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>ইনস্টলের উৎস</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>AIO কনভার্শন</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>আমার ওয়ালেটে ফিরে যান</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>আনুমানিক ব্যালেন্স</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>বর্তমান ব্যালেন্স</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>মাইনিং চলছে</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>মাইনিং থামান</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>মাইনিং শুরু করুন</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>স্বয়ংক্রিয় সাইন ইনে এবং প্রোফাইল এক্সপোর্টের আগে জিজ্ঞাসা করা হয়</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>এটি এই ডিভাইসে আগে থেকে সংরক্ষিত সেশন রক্ষা করে: স্বয়ংক্রিয় সাইন ইনের আগে এবং প্রোফাইলের কপি দেওয়ার আগে অ্যাপ আপনার আঙুলের ছাপ বা মুখ চায়।</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>এটি পাসওয়ার্ডের বিকল্প নয় এবং নিজে কিছু এনক্রিপ্ট করে না — হাতে সাইন ইন আগের মতোই কাজ করে।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>ব্যবহৃত, মোট</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>লগইন নাম</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>দ্রুত সংযোগ</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>বিজ্ঞাপন ব্লক চালু</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>সংযোগ করা যাচ্ছে না: Tarvel VPN পরিষেবা চলছে না।</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN বিচ্ছিন্ন হয়েছে। VPN পরিষেবা হঠাৎ বন্ধ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>সংযোগ বিচ্ছিন্ন করুন</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>স্থানীয় ফিল্টার চালু করা যায়নি</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>VPN সংযোগ বিচ্ছিন্ন হয়েছে: এর চেইন আর ইন্টারনেটে পৌঁছায় না।</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>VPN সংযোগ বিচ্ছিন্ন হয়েছে: VPN পরিষেবা বন্ধ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>VPN সংযোগ বিচ্ছিন্ন হয়েছে: এর চেইনের মাধ্যমে ইন্টারনেট নেই।</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>VPN সংযোগ শেষ হয়েছে: অনেকক্ষণ কোনো ট্রাফিক যায়নি।</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>VPN সংযোগ পুনরুদ্ধার করা যায়নি: এর চেইনের মাধ্যমে ইন্টারনেট নেই।</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>আপনি আবার সংযোগ বা সংযোগ বিচ্ছিন্ন না করা পর্যন্ত আপনার ট্রাফিক অবরুদ্ধ থাকবে।</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>আপনি আবার সংযোগ না করা পর্যন্ত আপনার ট্রাফিক সুরক্ষিত নয়।</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>সংযোগ হচ্ছে</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>VPN সংযুক্ত</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>VPN সংযুক্ত নয়</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>বিজ্ঞাপন ব্লক করুন</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>অ্যাপ ও ওয়েবসাইটের বেশিরভাগ বিজ্ঞাপন লুকায়</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite বড় বিজ্ঞাপন নেটওয়ার্কগুলো থামায়, Google-এরটিও। Pro এর সঙ্গে লং টেইল, ট্র্যাকার ও লুকানো অ্যানালিটিক্সও ব্লক করে</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>ম্যালওয়্যার ও ফিশিং ব্লক করুন</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>পাসওয়ার্ড ও টাকা চুরি করা প্রতারণা ও ভাইরাস সাইট থেকে আপনাকে রক্ষা করে</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite দীর্ঘদিনের পরিচিত হুমকিগুলো ধরে। Pro প্রতিদিন আপডেট হয় এবং নতুন প্রতারণা সাইট ছড়ানোর আগেই ধরে ফেলে</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>জুয়া ব্লক করুন</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>ক্যাসিনো ও বাজির সাইট ব্লক করে</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>প্রাপ্তবয়স্ক সাইট ব্লক করুন</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>প্রাপ্তবয়স্কদের ওয়েবসাইট লুকায়। পরিবারের ডিভাইসে কাজে লাগে</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite পরিচিত সাইটগুলো ধরে। Pro মিরর সাইট আর Lite-এর বাদ পড়া লং টেইলও ধরে</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>VPN সংযুক্ত থাকাকালীন প্রতিটি অ্যাপে অবাঞ্ছিত কনটেন্ট ব্লক করে। Lite তালিকা তাৎক্ষণিক ও টের পাওয়া যায় না; Pro তালিকা অনেক বেশি ব্লক করে আর সংযোগে একটু বেশি সময় নেয়</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>কনফিগার করা হয়নি</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>পুনরায় সংযোগের পরে পরিবর্তন কার্যকর হবে</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>Pro তালিকায় লাখ লাখ ডোমেইন থাকে — সংযোগে একটু বেশি সময় লাগে এবং অ্যাপ বেশি রিসোর্স ব্যবহার করে</translation>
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
        <translation>কোনো সাইট ঠিকমতো না চললে তার ফিল্টার আবার Lite-এ ফিরিয়ে দিন</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>এলোমেলো সংযোগ</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>যেকোনো উপলব্ধ</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>নোড</translation>
    </message>
    <message>
        <source>node</source>
        <translation>নোড</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>শিরোনামহীন ফোল্ডার</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>এই টোকেনের নাম বা প্রতীক সংরক্ষিত</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>এই টোকেনের নাম বা প্রতীক অনুমোদিত নয়</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>টোকেনের নাম দিন</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>টোকেনের প্রতীক দিন</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>টোকেনের সংখ্যা দিন</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>নিয়ন্ত্রক ঠিকানা</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>রং তৈরি করুন</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>টোকেন তৈরি করুন</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>ওয়ালেট তৈরি করা যায়নি।</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>নতুন ওয়ালেট তৈরি করুন</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>ওয়ালেটের নাম</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>ঐচ্ছিক</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>ওয়ালেটের কয়েন</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>তৈরি করুন</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>বর্তমান লগইন নাম বা পাসওয়ার্ড ভুল</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>লগইন নাম ও পাসওয়ার্ড বদলানো হয়েছে</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>লগইন নাম ও পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>এগুলো কোথাও সংরক্ষিত হয় না: এগুলোই সেই কী যা দিয়ে আপনার প্রোফাইল এনক্রিপ্ট করা। বদলালে এই ডিভাইসে প্রোফাইল আবার এনক্রিপ্ট হয়।</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>বর্তমান লগইন নাম</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>বর্তমান পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>নতুন লগইন নাম</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>নতুন পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>নতুন পাসওয়ার্ড আবার লিখুন</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>পাসওয়ার্ড মিলছে না</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>আপনার এক্সপোর্ট করা HEX বদলে যাবে</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>পরিবর্তনের পরে আবার এক্সপোর্ট করুন। আপনার সিড বাক্যাংশ একই থাকবে।</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>পরিবর্তন করুন</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>আপনি কি নিশ্চিত যে এই ফোল্ডারটি মুছতে চান?</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>প্রোফাইল বিচ্ছিন্ন করুন</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>এতে প্রোফাইল শুধু এই ডিভাইস থেকে সরানো হয়। প্রোফাইলটি মোছা হয় না: এটি নেটওয়ার্কে থাকে, এবং সিড বাক্যাংশ, ফাইল বা HEX দিয়ে যেকোনো ডিভাইসে আবার সাইন ইন করতে পারবেন।</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>নেটওয়ার্কে ইতিমধ্যে প্রকাশিত রেকর্ড সেখানেই থাকে — বিতরণকৃত লেজারের এমন কোনো মালিক নেই যে সেগুলো প্রত্যাহার করতে পারে।</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>আপনার সিড বাক্যাংশ, ফাইল বা HEX সংরক্ষণ করুন: ওই কপিই আবার সাইন ইনের উপায়। এটি ছাড়া এই প্রোফাইলে ফেরার কোনো পথ নেই।</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>এই ডিভাইসে বিচ্ছিন্ন করুন</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>আমার ওয়ালেটে ফিরে যান</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ঠিকানা ক্লিপবোর্ডে কপি হয়েছে</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>ছবি প্রস্তুত করা যায়নি</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>পূর্ণ স্ক্রিনে দেখান</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>অনুরোধকৃত পরিমাণ (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>জমার ঠিকানা</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>ঠিকানা শেয়ার করুন</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>ঠিকানার ছবি প্রস্তুত।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>ছবি কপি করুন</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>ছবি সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>ছবি ক্লিপবোর্ডে কপি হয়েছে</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG ছবি (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>ছবি সংরক্ষণ করা যায়নি</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>ডেভেলপার মেনু</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>পরীক্ষার জন্য সুইচ ও স্ক্রিন। এগুলো অ্যাপের আচরণ বদলায় — কী করে না জানলে এগুলোতে হাত দেবেন না।</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker চালু করুন</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>ক্র্যাশ ও বাগ রিপোর্ট ইস্যু ট্র্যাকারে পাঠান</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>সংযোগ</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>এই নোড এখন যাদের সঙ্গে যোগাযোগ করছে সেই পিয়ার</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>লগ</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>বর্তমান রানের লগ অ্যাপের ভেতরেই পড়ুন</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>লগ এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>একটি রান বেছে নিয়ে তার লগ ফাইল শেয়ার করুন</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>অ্যাট্রিবিউশন</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>এই ইনস্টল কোথা থেকে এসেছে বলে জানানো হয়েছে</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>কনটেন্ট ফিল্টার</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>কোন ব্লক তালিকা কখন টানেলে পৌঁছেছে</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>প্রোফাইল ও সব ব্যবহারকারী ডেটা সরান</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>এই ডিভাইসের সব প্রোফাইল মুছে অ্যাপ বন্ধ করে</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>ডেভেলপার মেনু</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>Tracker চালু করুন</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>লগ</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>লগ এক্সপোর্ট করুন</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>নেটওয়ার্ক সংযোগের অপেক্ষায়</translation>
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
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>ফাইল মোছা যায়নি</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>এখনও কোনো পিয়ার নেই। অবস্থান পৃষ্ঠায় নেটওয়ার্কে যোগ দেওয়ার উপায় বলা আছে।</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>ফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>এক্সপোর্টের পথ অবৈধ</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>ফাইল এক্সপোর্ট করার মতো যথেষ্ট খালি জায়গা নেই</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>ফাইল এক্সপোর্ট করা যায়নি</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>নির্দিষ্ট পথে ফাইলটি আগে থেকেই আছে</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>ফাইল এক্সপোর্ট হয়েছে</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>অবৈধ মালিক</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>ফোল্ডার তৈরি করা যায়নি</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>মূল ফোল্ডার পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>মূল আইটেমটি ফোল্ডার নয়</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>অবৈধ ফোল্ডারের নাম</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>ফোল্ডার মোছা যায়নি</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>একটি DNS ঠিকানা লিখুন</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>এই DNS সার্ভার সাড়া দিচ্ছে না</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>কাস্টম DNS</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>DNS ঠিকানা, যেমন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>যাচাই হচ্ছে…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>DNS সার্ভার সাইটের নামকে ঠিকানায় রূপান্তর করে। অনুসন্ধানগুলো টানেলের ভেতরেই থাকে; ফিল্টারিং সার্ভার প্রতিটি অ্যাপে ম্যালওয়্যার বা প্রাপ্তবয়স্ক কনটেন্টও ব্লক করে</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>আপনার নিজের সার্ভার</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>ডিফল্ট — কোনো সেটআপ লাগবে না</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>আপলোড করতে ফাইল এখানে ছাড়ুন</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>কোনো ফলাফল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>আপনার ফোল্ডার খালি</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>আপনার স্টোরেজ খালি</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>আপনার প্রথম ফাইল যোগ করুন</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>আপনার IP</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>বাক্যাংশ</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>রিকভারি বাক্যাংশ কপি হয়েছে</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX কপি হয়েছে</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>প্রোফাইল এক্সপোর্ট হয়েছে।</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>প্রোফাইল ফাইলের জন্য একটি ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>এখানে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>ফাইল হিসেবে এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX হিসেবে এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>বাক্যাংশ হিসেবে এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>একটি এনক্রিপ্ট করা ফাইল। যার কাছে এটি ও আপনার ক্রেডেনশিয়াল আছে, সে আপনার হয়ে সাইন ইন করতে পারে।</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>আপনার বর্তমান লগইন নাম ও পাসওয়ার্ড দিয়ে এনক্রিপ্ট করা এক লাইন। যেকোনো একটি বদলালে এই লাইন আর কাজ করবে না।</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>ক্রমানুসারে 24টি শব্দ। পাসওয়ার্ড যা-ই হোক, এগুলো একাই প্রোফাইল পুনরুদ্ধার করে।</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ফাইলের নাম</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>আপনার বর্তমান লগইন নাম ও পাসওয়ার্ডের সঙ্গে যুক্ত।</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>সেগুলো বদলান</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>আমি বুঝি যে আমার ওয়ালেটের ডেটা আমার লগইন নাম ও পাসওয়ার্ড দিয়ে নিরাপদে এনক্রিপ্ট করা হবে।</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>আমি বুঝি যে রিকভারি ফাইল হারালে আমি আমার ওয়ালেট ও তহবিলে চিরতরে প্রবেশাধিকার হারাব।</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>আমি বুঝি যে রিকভারি %1 হারালে আমি আমার ওয়ালেট ও তহবিলে চিরতরে প্রবেশাধিকার হারাব।</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>আমি বুঝি যে আমার রিকভারি %1 কখনো কারও সঙ্গে শেয়ার করা উচিত নয়</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>প্রোফাইল এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>রিকভারি %1 কপি করুন</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>বাক্যাংশ</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>ফাইল পাওয়া যায়নি</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>প্রোফাইল এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>আপনার প্রোফাইলের কপি যার কাছে থাকবে, সে আপনার হয়ে সাইন ইন করতে পারবে। এমন জায়গায় রাখুন যেখানে শুধু আপনিই পৌঁছাতে পারেন।</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>ফাইল হিসেবে</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>নিরাপদে রাখার জন্য একটি এনক্রিপ্ট করা .profile</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>বাক্যাংশ হিসেবে</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>লিখে রাখার জন্য 24টি শব্দ। পাসওয়ার্ড বদলালেও কাজ করে</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>HEX হিসেবে</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>বর্তমান লগইন নাম ও পাসওয়ার্ডের সঙ্গে যুক্ত এক লাইন</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>এক্সপোর্ট নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>ওয়ালেট নিরাপদে ব্যবহার ও সহজে পুনরুদ্ধারের জন্য প্রোফাইল এক্সপোর্ট করে কোনো নির্ভরযোগ্য জায়গায় রাখুন:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ফাইলের নাম</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>প্রোফাইল এক্সপোর্ট করুন...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>এড়িয়ে যান&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>অ্যাকাউন্ট</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>প্রোফাইল এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>এমন একটি কপি সংরক্ষণ করুন যা থেকে এই প্রোফাইল পুনরুদ্ধার করা যায়</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>যে পাবলিক নামে অন্যরা আপনাকে খুঁজে পায়</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>লগইন নাম ও পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>যে জোড়া দিয়ে প্রোফাইল এনক্রিপ্ট করা তা বদলান</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>লগ আউট</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>এই ডিভাইসে লগ আউট করুন, প্রোফাইল থেকে যাবে</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>প্রোফাইল বিচ্ছিন্ন করুন</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>এর কী শুধু এই ডিভাইস থেকে সরান</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>ফাইল এনক্রিপ্ট করা হয়েছে</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>ফাইল ডিক্রিপ্ট করা হয়েছে</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>গোপনীয়তা চুক্তি 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2.1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 মে, 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>ফাইল আপলোড করার মতো যথেষ্ট খালি জায়গা নেই</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>নামটি আগে থেকেই আছে</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>এখনো কিছু ডাউনলোড হয়নি</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>আপডেট %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>এখনো ডাউনলোড হয়নি</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>ডাউনলোড %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>যাচাই %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>কনটেন্ট ফিল্টার</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>ডিস্কে থাকা তালিকা</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>কনফিগার করা তালিকা</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>কোনো ফিল্টার চালু নেই</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>জোর করে আপডেট করুন</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>ফোল্ডার তৈরি হয়েছে: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>ফোল্ডার মুছে ফেলা হয়েছে</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>বাক্যাংশ হিসেবে এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>HEX হিসেবে এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>ফাইল হিসেবে এক্সপোর্ট করুন</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>ট্রাফিক অবরুদ্ধ: VPN সংযোগ বিচ্ছিন্ন হয়েছে</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>সংযোগ বিচ্ছিন্ন করুন</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>মাইনিং পুরস্কার লুকান</translation>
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
        <translation>প্রোফাইল ফাইল</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>সিড বাক্যাংশ</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>বাক্যাংশ যাচাই করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX, লগইন নাম বা পাসওয়ার্ড ভুল</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>বাক্যাংশ ভুল</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>প্রোফাইল</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>লগইনে ফিরে যান</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>আপনার প্রোফাইল পুনরুদ্ধার করুন</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>আপনার ক্রেডেনশিয়াল সেট করুন</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>প্রোফাইল কীভাবে সংরক্ষণ করেছিলেন তা বেছে নিন</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>এগুলো এই ডিভাইসের জন্য নতুন ক্রেডেনশিয়াল</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>এই ফাইলের লগইন নাম ও পাসওয়ার্ড দিন</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>এই প্রোফাইল থেকে এক্সপোর্ট করা HEX পেস্ট করুন</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>এক্সপোর্ট করা .profile ফাইলটি বেছে নিন</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>24টি শব্দই ক্রমানুসারে লিখুন</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>আপনার লিখে রাখা 24টি শব্দ</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>আপনার এক্সপোর্ট করা টেক্সট, লগইন নাম ও পাসওয়ার্ড দিয়ে লক করা</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>অ্যাপ থেকে এক্সপোর্ট করা .profile ফাইল</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>24টির মধ্যে %1টি শব্দ</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>HEX লিখুন</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>ইমপোর্টের জন্য প্রোফাইল ফাইল বেছে নিন</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>ফাইল বেছে নিন...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>লগইন নাম</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>পাসওয়ার্ড নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>পাসওয়ার্ড মিলছে না</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>প্রোফাইল পুনরুদ্ধার করুন</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>কী পড়া ব্যর্থ: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>কী লেখা ব্যর্থ: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>কী মোছা ব্যর্থ: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>তৃতীয় পক্ষের লাইসেন্স</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>যথেষ্ট স্টোরেজ নেই।
শুধু লাইট মোড চালু করা যাবে</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>রিস্টার্টের পরে পরিবর্তন কার্যকর হবে</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>লাইট চেইন</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>উপলব্ধ স্টোরেজ</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>স্টোরেজ লোড হচ্ছে...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>স্থানীয় বিজ্ঞাপন ব্লকার</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>বিজ্ঞাপন ব্লক Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>স্থানীয় ফিল্টারিং কনফিগার করা হয়নি: লোড করার মতো কোনো ফিল্টার তালিকা নেই।</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>স্থানীয়ভাবে, আপনার অবস্থান</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>কনফিগার করা হয়নি</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>সংযোগের জন্য অঞ্চল বেছে নিন</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>স্থানীয়ভাবে, আপনার অবস্থান</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>সংযোগের জন্য অঞ্চল বেছে নিন</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>একটি দেশ বেছে নিন, আমরা আপনাকে সেখানকার সার্ভারে সংযুক্ত করব</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>এখনও কোনো VPN নোড কোনো দেশ দিচ্ছে না।</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>সংযোগের জন্য অঞ্চল বেছে নিন</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>এখনও কোনো VPN নোড কোনো দেশ দিচ্ছে না।</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>লগ এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>শেয়ার করতে একটি ফাইলে ট্যাপ করুন</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>কোনো লগ পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>সর্বশেষ</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>এই অনুসন্ধানে খুব বেশি সময় লাগছে</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>পুরোনো লাইনগুলো এই দৃশ্য থেকে সরানো হয়েছে; লগ ফাইলে সেগুলো রয়ে গেছে।</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>লগে খুঁজুন...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>লগ: টেক্সট কপি হয়েছে।</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>লগ: ফাংশন কপি হয়েছে।</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>পাবলিক</translation>
    </message>
    <message>
        <source>test</source>
        <translation>টেস্ট</translation>
    </message>
    <message>
        <source>local</source>
        <translation>স্থানীয়</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>ইমেইল বা পাসওয়ার্ড ভুল</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>আপনার দেওয়া ইমেইল বা পাসওয়ার্ড ভুল। অনুগ্রহ করে ক্রেডেনশিয়াল যাচাই করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>প্রোফাইল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>মিল আছে এমন কোনো প্রোফাইল পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>সাইন ইন নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>পরের বার স্বয়ংক্রিয়ভাবে সাইন ইন করতে দেবেন?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>ফাইল রূপান্তর চলছে…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>সাইন ইন</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>এই বিকল্প চালু করলে অ্যাপ আপনার লগইন ক্রেডেনশিয়াল মনে রাখবে এবং পরের বার খুললে স্বয়ংক্রিয়ভাবে সাইন ইন করাবে।</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>এটি শুধু বিশ্বস্ত ব্যক্তিগত ডিভাইসে ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>সাইন ইন ত্রুটি</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>বায়োমেট্রিক</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>বায়োমেট্রিক ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>স্বয়ংক্রিয়</translation>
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
        <translation>কাস্টম</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>স্ক্রিনে রিকভারি শব্দ বা কী থাকাকালীন বাগ রিপোর্ট বিরতিতে থাকে</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>আপনি কি নিশ্চিত যে বের হতে চান?</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>প্রয়োজনীয় অনুমতি দেওয়া হয়নি।&lt;br&gt;
            অ্যাপ্লিকেশনটি চলতে পারবে না এবং বন্ধ হয়ে যাবে।</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>VPN চালু রাখুন</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>ব্যাটারি বাঁচাতে Android ব্যাকগ্রাউন্ডে VPN বন্ধ করে দিতে পারে। সংযোগ বজায় রাখতে Mirelk-কে বিধিনিষেধ ছাড়া চলতে দিন</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>অনুমতি দিন</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>আর জিজ্ঞাসা করবেন না</translation>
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
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>স্টোরেজ</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>ওয়ালেট</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>সতর্কতা</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk ইতিমধ্যে চলছে।</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>একবারে অ্যাপ্লিকেশনের শুধু একটি ইনস্ট্যান্স চলতে পারে।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>মাইনিং</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>যথেষ্ট স্টোরেজ নেই।
শুধু লাইট মোড চালু করা যাবে</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>এতে পুরো চেইন ডাউনলোড হবে। মাইনিং শুরু করতে প্রস্তুত?</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>এতে ডাউনলোড করা চেইনের ডেটা মুছে যাবে। আপনি কি নিশ্চিত যে মাইনিং থামাতে চান?</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>পুরো চেইনের ডাউনলোড শুরু হয়েছে</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>মাইনিং থেমেছে</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine-এর জন্য কন্ট্রোল তৈরি হচ্ছে...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>নেটওয়ার্ক সক্রিয়</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>নেটওয়ার্কে সংযোগ হচ্ছে...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>নেটওয়ার্ক </translation>
    </message>
    <message>
        <source>active</source>
        <translation>সক্রিয়</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>নিষ্ক্রিয়</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>আমার ওয়ালেট</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>মোট সম্পদ</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>নতুন ওয়ালেট যোগ করুন</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>নাম নেই</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>এখনও কোনো পিয়ার নেই। একটি নেটওয়ার্কে যোগ দিতে, একটি নোডের ঠিকানা দিয়ে Mirelk চালু করুন:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>নেটওয়ার্কের সাথে সিঙ্ক হচ্ছে…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>জমা হয়েছে</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>উত্তোলন</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>মাইনিং পুরস্কার</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>আপনার কোনো বিজ্ঞপ্তি নেই</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>বিস্তারিত</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ঠিকানা ক্লিপবোর্ডে কপি হয়েছে</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>জমার ওয়ালেট</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>স্পট ওয়ালেট</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>VPN সংযোগ ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>স্টেলথ মোড </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>চালু করা হয়েছে</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>বন্ধ করা হয়েছে</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>VPN-এ নিরাপদে সংযোগ করতে&lt;br&gt;ট্যাপ করুন</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>এক ক্লিকে আপনার ডেটা সুরক্ষিত করুন</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>সংযোগের অবস্থা</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>আপনি নিরাপদে সংযুক্ত কি না তা&lt;br&gt;দেখুন। আপনার VPN সুরক্ষা সম্পর্কে সচেতন থাকুন</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>অবস্থান নির্বাচন&lt;br&gt;ও সংযোগের তথ্য</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>চালিয়ে যেতে উপলব্ধ বিকল্পের তালিকা থেকে একটি অবস্থান বেছে নিন</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>ওয়ালেট অ্যাক্সেস</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>আপনার ব্যালেন্স ও আয় দেখুন।&lt;br&gt;যা মাইন করেছেন সব এক জায়গায়</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>বিজ্ঞপ্তি ও সেটিংস</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>সতর্কতা ও পছন্দগুলো এখানে সামলান।&lt;br&gt;একবার সেট করুন, সবসময় উপভোগ করুন।</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>আপনার বাকি স্টোরেজ&lt;br&gt;এখানে দেখানো হয়</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>নাম দিয়ে ফাইল খুঁজুন</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>বিকল্প দেখতে ট্যাপ করে ধরে রাখুন</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>আপনার আনুমানিক ব্যালেন্স</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>ক্রিপ্টো সম্পদের মূল্য&lt;br&gt;সবসময় বদলায়</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>আপনার সাম্প্রতিক লেনদেন&lt;br&gt;এখানে দেখা যায়</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>আরেকটি ওয়ালেট তৈরি করতে ট্যাপ করুন&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>KELT ব্যালেন্স, সক্রিয়&lt;br&gt;ওয়ালেট বদলান</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>ধাপ </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>পরবর্তী</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>সংযোগের কোনো ডেটা নেই</translation>
    </message>
    <message>
        <source>no</source>
        <translation>না</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>সংযোগ:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>প্রথম:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>স্বয়ংক্রিয় আপডেট</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>সংযোগ আপডেট করুন</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>কোনো সংযোগ উপলব্ধ নেই</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>শুধু ল্যাটিন অক্ষর অনুমোদিত</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>গ্যালারি</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>এই হিসেবে চালিয়ে যান</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>একাধিক প্রোফাইল এই ক্রেডেনশিয়াল ব্যবহার করে। সাইন ইন করতে একটি বেছে নিন।</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>বন্ধ করতে যেকোনো জায়গায় ট্যাপ করুন</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>বন্ধ করতে Esc চাপুন</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>Ostrel ওয়ালেটে KELT জমা দিন</translation>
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
        <translation>দাঁড়ান — VPN শুধু অ্যাপ খোলা থাকলেই চলে। বের হলে আপনার গোপনীয়তাও চলে যাবে, তবু বের হবেন?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>না</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>অ্যাকাউন্ট তৈরি করে
আপনি স্বীকার করছেন যে</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>আপনার লগইন ক্রেডেনশিয়ালের নিরাপত্তা&lt;br&gt;রক্ষার দায়িত্ব সম্পূর্ণ আপনার।&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>এই ক্রেডেনশিয়াল হারালে কোম্পানি&lt;br&gt;আপনার অ্যাকাউন্টের প্রবেশাধিকার ফেরাতে পারবে না।&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>আপনার অ্যাকাউন্ট দিয়ে করা সব কাজ&lt;br&gt;আপনার বলেই গণ্য হবে।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>রিকভারি বাক্যাংশ কপি হয়েছে</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>HEX কপি হয়েছে</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>আপনার রিকভারি বাক্যাংশ</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>এটি আপনার অনন্য 24-শব্দের রিকভারি বাক্যাংশ। প্রোফাইলে আবার প্রবেশের এটাই একমাত্র উপায়। লিখে রাখুন এবং নিরাপদ জায়গায় রাখুন — সম্ভব হলে অফলাইনে ও চোখের আড়ালে।</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>রিকভারি বাক্যাংশ</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>HEX বাক্যাংশ (লগইন নাম ও পাসওয়ার্ড দিয়ে এনক্রিপ্ট করা)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>আমি বুঝি যে রিকভারি বাক্যাংশ হারালে আমি আমার প্রোফাইল ও তহবিলে চিরতরে প্রবেশাধিকার হারাব</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>আমি বুঝি যে আমার রিকভারি বাক্যাংশ কখনো কারও সঙ্গে শেয়ার করা উচিত নয়</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>আপনি কি নিশ্চিত যে এই ফাইলটি মুছতে চান?</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>ওয়ালেটের নাম লিখুন</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>ওয়ালেটের নাম আরও ছোট হতে হবে</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>ওয়ালেটের নাম বদলান</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>আমার ওয়ালেটে ফিরে যান</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>ক্যামেরা অ্যাক্সেসের অপেক্ষায়…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>এই ডিভাইসে কোনো ক্যামেরা পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>ক্যামেরা অ্যাক্সেস প্রত্যাখ্যাত। কোড স্ক্যান করতে সিস্টেম সেটিংসে অনুমতি দিন।</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>পেমেন্টের QR কোডের দিকে ক্যামেরা ধরুন</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>Mirelk-এর ডেটা ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>ফোল্ডারের পুরো পথ লিখুন, যেমন %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>Mirelk-এর ডেটার জন্য একটি ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>এই ফোল্ডারটি ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>Tarvel-এর ডেটার জন্য একটি ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>প্রাপ্ত</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>পাঠানো</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>আপনার 2 GB-এর কম খালি স্টোরেজ বাকি আছে।&lt;br&gt;পুরো পুরস্কার পেতে আরও স্টোরেজ লাগবে।&lt;br&gt;নইলে অ্যাপ লাইট চেইন মোডে চলে যাবে।</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>এই বার্তা আর দেখাবেন না</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>অনুবাদ উপলব্ধ নয়</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>ভাষা পরিবর্তিত হয়েছে</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>এক্সপোর্ট নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>বায়োমেট্রিক বন্ধ করা নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>বায়োমেট্রিক যাচাই ব্যর্থ হয়েছে। সেটিং বদলানো হয়নি</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>এতে শুধু এই ডিভাইস থেকে কী সরানো হয়। প্রোফাইলটি থেকে যায়। নিশ্চিত করতে লগইন নাম ও পাসওয়ার্ড দিন।</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>সংযোগ বিচ্ছিন্ন করুন</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>লগইন নাম বা পাসওয়ার্ড ভুল</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>প্রোফাইল মোছা যায়নি</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>আপনি কি নিশ্চিত যে লগ আউট করতে চান?</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>এতে এই ডিভাইসের সব প্রোফাইল ও সব ব্যবহারকারী ডেটা মুছে যায়, তারপর অ্যাপ বন্ধ হয়। এক্সপোর্ট না করা প্রোফাইল ফেরত পাওয়া যাবে না।</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>সবকিছু সরান</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN ব্যবহারকারী অ্যাপ</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN এড়িয়ে যাওয়া সাইট</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>অ্যাকাউন্ট</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>এক্সপোর্ট, ব্যবহারকারীর নাম, ক্রেডেনশিয়াল</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>মাল্টি-হপ, DNS, কনটেন্ট ফিল্টার</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>পাসওয়ার্ড না লিখেই অ্যাপ আনলক করুন</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>ইন্টারফেসের ভাষা</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>টিউটোরিয়াল দেখান</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>অ্যাপটি আবার ঘুরে দেখুন</translation>
    </message>
    <message>
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>সংস্করণ, লাইসেন্স, লিংক</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>ডেভেলপার মেনু</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>পরীক্ষার টুল</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>ডেটা ফোল্ডার</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>প্রোফাইল কোথায় সংরক্ষিত</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>ডেটা ফোল্ডার পরিবর্তিত হয়েছে। প্রয়োগ করতে Mirelk রিস্টার্ট করুন। বিদ্যমান ডেটা সরানো হয় না।</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>লগ আউট</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>অ্যাকাউন্টে সরানো হয়েছে</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>সাইন ইনের বিকল্প</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>আবার স্বাগতম</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>আপনার প্রোফাইল তৈরি করুন</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>এই ডিভাইস আপনার সেশন কীভাবে সামলাবে</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>চলুন Mirelk-এ ঢুকি</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>শুরু করতে আপনার তথ্য দিন</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>লগইন নাম</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>পাসওয়ার্ড নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>পাসওয়ার্ড মিলছে না</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>প্রথম নোড</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>সার্ভার IP: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>অবৈধ IP ঠিকানা</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>আমি অ্যাকাউন্টের নিরাপত্তার দায়িত্ব বুঝি ও মেনে নিই</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>পরের বার স্বয়ংক্রিয়ভাবে সাইন ইন করতে দেবেন?</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>শুধু বিশ্বস্ত ডিভাইসে ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>লগ ইন</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>নিবন্ধন করুন</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>সাইন ইনে ফিরে যাবেন?</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>আগে থেকেই অ্যাকাউন্ট আছে?</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>অ্যাকাউন্ট নেই?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>অ্যাকাউন্ট তৈরি করুন</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>আরেকটি প্রোফাইল দরকার?</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ইমপোর্ট</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>সত্যিকারের গোপনীয়তা
অন্বেষণ শুরু করুন</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>প্রচলিত VPN আস্থা চায়। আমরা সেই প্রয়োজনই দূর করি — কোনো লগ নেই, কোনো কেন্দ্রীয় সার্ভার নেই, প্রত্যেক ব্যবহারকারী একটি নোড।</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>বিকেন্দ্রীভূত ও সত্যিই বেনামী</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>কোনো লগ নেই, কোনো কেন্দ্রীয় সার্ভার নেই</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>স্থানীয় বিধিনিষেধ ছাড়াই মুক্তভাবে ব্রাউজ করুন</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>যেকোনো জায়গা থেকে যেকোনো সাইটে যান</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>অল-ইন-ওয়ান গোপনীয়তা</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, নিরাপদ স্টোরেজ ও ব্যক্তিগত মেসেজিং</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>নতুন ওয়ালেট তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>ফোল্ডার </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>সাম্প্রতিক ফাইল</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>এই যে, নিরাপদ স্টোরেজের সুবিধাগুলো জেনে নিন!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>হ্যালো! এখানে আপনি নিজের ফাইল নিরাপদে রাখতে পারেন।</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>এটি বিকেন্দ্রীভূত স্টোরেজ — ক্লাউড স্টোরেজ বা সাধারণ হার্ড ড্রাইভের চেয়ে বেশি নিরাপদ।</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>আপনি কোনো ফাইল আপলোড করলে সেটি কয়েকটি টুকরোয় ভাগ হয়ে যায়।</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>প্রতিটি টুকরো এনক্রিপ্ট করে নেটওয়ার্কের বিভিন্ন নোডে পাঠানো হয়।</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>ফাইলটি দরকার হলে সেই এনক্রিপ্ট করা টুকরোগুলো থেকে আবার জোড়া লাগানো হয়।</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>আপনি ছাড়া কেউ এটি দেখতে পারে না। ফাইলটি কখনো এক জায়গায় বা পুরোটা আপনার ডিভাইসে রাখা হয় না।</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>আপনি কী রাখছেন তা আপনি ছাড়া কেউ জানে না।</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>আমরাও কনটেন্ট দেখতে পাই না। সবকিছু সরাসরি আপনার ডিভাইসে এনক্রিপ্ট হয়।</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>ডেটার নিরাপত্তা নিয়ে চিন্তা না করেই ফাইল আপলোড ও ফোল্ডার তৈরি করতে পারেন।</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>নথি, মিডিয়া ফাইল বা যেকোনো সংবেদনশীল তথ্য রাখার জন্য এটি সুবিধাজনক।</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>শুধু &quot;ফাইল যোগ করুন&quot; বা &quot;ফোল্ডার তৈরি করুন&quot;-এ ট্যাপ করে যা দরকার আপলোড করুন।</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>হ্যালো! জেনে নিন কেন Mirelk সাধারণ VPN-এর চেয়ে ভালো।</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>সাধারণ VPN-এ আপনার ট্রাফিক পরিষেবার মালিক কোম্পানি দেখতে পায়।</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>তারা আপনার ডেটা ট্র্যাক বা সংরক্ষণ করতে পারে।</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk-এর কোনো কেন্দ্রীয় সার্ভার নেই।</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>নেটওয়ার্কটি অন্য ব্যবহারকারীদের ডিভাইস দিয়ে গঠিত।</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>আপনার ট্রাফিক এনক্রিপ্ট হয়, টুকরো হয়, এবং বিভিন্ন ডিভাইসের মধ্য দিয়ে যায়।</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>ফলে কেউ দেখতে পায় না আপনি কোথায় যাচ্ছেন, বা সেই কার্যকলাপ আপনার সঙ্গে যুক্ত করতে পারে না।</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>তার ওপর, Mirelk-এ আপনার সংযোগ দিয়ে অবৈধ ট্রাফিক পাঠানো প্রযুক্তিগতভাবে অসম্ভব।</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>সাধারণ VPN-এ, বিশেষ করে বিনামূল্যেরগুলোতে, আপনার অজান্তেই আপনার সংযোগ অন্যের উদ্দেশ্যে ব্যবহার হতে পারে।</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>ব্যবহার উপভোগ করুন, প্রযুক্তিগত বিজ্ঞপ্তি চালু করতে ভুলবেন না, আর আমরা যোগাযোগে থাকব।</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>হ্যালো! এটি আপনার বিকেন্দ্রীভূত ক্রিপ্টো ওয়ালেট, কোনো ব্যক্তিগত ডেটার সঙ্গে যুক্ত নয়।</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>এটাই একে নিরাপদ করে।</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>আপনি ক্রিপ্টোকারেন্সি ব্যবহার করলে এই সমাধানের ওপর নিশ্চিন্তে ভরসা রাখতে পারেন।</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>এটি সাধারণ বিকেন্দ্রীভূত ওয়ালেটের চেয়েও বেশি নিরাপদ।</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>আমাদের ওয়ালেট DFS ও Ostrel নেটওয়ার্কে চলে।</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>ফলে আপনার IP ঠিকানা, অবস্থান ও অন্যান্য ব্যক্তিগত ডেটা আপনার লেনদেনের সঙ্গে যুক্ত হয় না।</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>এখানে আপনি KELT টোকেন ও অন্যান্য ক্রিপ্টোকারেন্সি রাখতে, পেতে ও পাঠাতে পারেন।</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>হ্যালো! আয় করতে চাইলে একটি নোড চালিয়ে Ostrel নেটওয়ার্ককে সাহায্য করতে পারেন।</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>নেটওয়ার্ক ট্রাফিকের একটি অংশ আপনার ডিভাইসের মধ্য দিয়ে যাবে।</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>এর জন্য আপনি KELT টোকেনে পুরস্কার পাবেন।</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>এটি বিটকয়েন মাইনিংয়ের মতো, তবে জটিল গণনা বা বিশেষ হার্ডওয়্যার ছাড়াই।</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>আপনি শুধু আপনার রিসোর্স শেয়ার করেন আর নেটওয়ার্ককে দ্রুত চলতে ও বাড়তে সাহায্য করেন।</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>নোড কীভাবে কাজ করে আর কত আয় করতে পারেন তা আরও জানতে চাইলে আমাদের ব্লগে সব বিস্তারিত পাবেন।</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>Veltrine প্রস্তুত হচ্ছে...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>Veltrine ডাউনলোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>নেটওয়ার্ক থেকে ডেটা আসছে...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>সংযোগের অপেক্ষায়...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>সেকশন</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>Veltrine-এর অখণ্ডতা যাচাই হচ্ছে...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>Veltrine-এর জন্য কন্ট্রোল তৈরি হচ্ছে...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>অ্যাক্টর ডাউনলোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>শেষ হচ্ছে...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>অ্যাক্টর</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;ওয়েবসাইট খুলতে &lt;b&gt;ঠিক আছে&lt;/b&gt;-তে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;আপডেট প্রয়োজন&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>অনুগ্রহ করে সর্বশেষ সংস্করণ এখান থেকে ডাউনলোড করুন: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;সংস্করণ মিলছে না&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>আপনার নোডের সংস্করণ অন্য নোডের সমর্থিত সংস্করণের চেয়ে নতুন। নোড আপডেট হওয়া পর্যন্ত অপেক্ষা করুন বা পুরোনো ক্লায়েন্ট সংস্করণ এখান থেকে ব্যবহার করুন: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;নেটওয়ার্ক অসামঞ্জস্যপূর্ণ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>অনুগ্রহ করে আপডেট করা ক্লায়েন্ট এখান থেকে ডাউনলোড করুন: </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>ওয়ালেটের ঠিকানা খালি।</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>কয়েনের নামে ত্রুটি।</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>পরিমাণ খালি।</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>ওয়ালেটের ঠিকানা বৈধ নয়।</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>ব্যবহারকারী %1 পাওয়া যায়নি।
ব্যবহারকারীর নাম ঠিক আছে কি না দেখে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>কোনো ওয়ালেট নেই</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>ইমপোর্টের ডেটা খালি</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>লগইন নাম ও পাসওয়ার্ড খালি।</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>আপনার দেওয়া ব্যবহারকারীর নাম বা পাসওয়ার্ড ভুল। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>JSON ডেটা খালি</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>ইমপোর্ট ত্রুটি</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>ইমপোর্ট ব্যর্থ: ফাইল অ্যাক্সেস</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>ইমপোর্ট ব্যর্থ: ফাইলের বিষয়বস্তু</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>ইমপোর্ট ব্যর্থ: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>প্রোফাইল সফলভাবে ইমপোর্ট হয়েছে!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>এক্সপোর্ট ব্যর্থ: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>এক্সপোর্ট ব্যর্থ: ফাইলের পথ</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>এক্সপোর্ট ব্যর্থ: ফাইল অ্যাক্সেস</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>এক্সপোর্ট ব্যর্থ: ফাইল লেখা</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>প্রোফাইল ফাইলে সংরক্ষিত হয়েছে!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>কোনো ফিল্টার বেছে নেওয়া হয়নি</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>ডাউনলোড হচ্ছে… ডিস্কে %2টির মধ্যে %1টি তালিকা</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>প্রস্তুত</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>কোনো লগ পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>যথেষ্ট খালি জায়গা নেই</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>বেছে নিন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>একটি ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>এই নামে সংরক্ষণ</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>ফাইলগুলি খুলুন</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>একটি ফাইল খুলুন</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>এই ফোল্ডারটি খালি</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ফাইলের নাম</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>নতুন</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>লগইন নাম</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>সর্বোচ্চ</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>এখানে ট্যাপ করুন</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>এখানে ক্লিক করুন</translation>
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
        <translation>20 মে, 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>ওয়ালেট</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>একটি রিপোর্টে সর্বোচ্চ %1টি ছবি থাকে</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>বাগ রিপোর্ট পাঠানো হয়েছে! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>ত্রুটি: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>ত্রুটি: সম্পাদিত ছবি সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>বাগ রিপোর্ট পাঠাতে আপনার Tracker API টোকেন দিন।</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>বাগ ট্র্যাকার কনফিগার করা হয়নি</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>আপনার টোকেন পাবেন এখানে</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>টোকেন</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>পেস্ট করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>বাগ রিপোর্ট</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>শিরোনাম</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>বিবরণ (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>পাঠান</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>বাগ ট্র্যাকার কনফিগার করা হয়নি</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>একটি রিপোর্টে সর্বোচ্চ %1টি ছবি থাকে</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>একটি ছবি %1 MiB-এর চেয়ে বড়</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>সার্ভারের অপ্রত্যাশিত উত্তর: কোনো ইস্যু ID নেই</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>সাম্প্রতিক লেনদেন</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>কোনো লেনদেন নেই</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>মূল্য</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>তারিখ ও সময়</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>মাইনিং পুরস্কার</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>মিন্টিং</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>ট্রান্সফারের বিস্তারিত</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>পরিমাণ কপি হয়েছে</translation>
    </message>
    <message>
        <source>From</source>
        <translation>প্রেরক</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>প্রেরক কপি হয়েছে</translation>
    </message>
    <message>
        <source>To</source>
        <translation>প্রাপক</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>প্রাপক কপি হয়েছে</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>হ্যাশ</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>হ্যাশ কপি হয়েছে</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>সেকশন</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>সেকশন কপি হয়েছে</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>তারিখ কপি হয়েছে</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>মাইনিং পুরস্কার</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>মিন্টিং</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>অনুমোদিত</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>প্রক্রিয়াধীন</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ব্যর্থ</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>আমার ওয়ালেটে ফিরে যান</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>লেনদেন সফল!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>লেনদেন ব্যর্থ!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ডাউনলোড ব্যর্থ</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>আপডেট প্রয়োজন</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;সংস্করণ &lt;b&gt;%1&lt;/b&gt;-এ</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>অথবা এখান থেকে ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>অ্যাপ আপডেট করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>ব্যবহারকারীর নাম ৫ অক্ষরের বেশি হতে হবে</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>ব্যবহারকারীর নাম ৩০ অক্ষরের কম হতে হবে</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>ব্যবহারকারীর নাম অঙ্ক দিয়ে শুরু হতে পারে না</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>ব্যবহারকারীর নামে শুধু অক্ষর, অঙ্ক, আন্ডারস্কোর ও ডট থাকতে পারে</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>ব্যবহারকারীর নাম আন্ডারস্কোর বা ডট দিয়ে শুরু বা শেষ হতে পারে না</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>ব্যবহারকারীর নামে পরপর আন্ডারস্কোর বা ডট থাকতে পারে না</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>ব্যবহারকারীর নামে অন্তত ২টি অক্ষর থাকতে হবে</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>ব্যবহারকারীর নাম ডোমেইন নামের মতো দেখাতে পারে না</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>ব্যবহারকারীর নামে নিষিদ্ধ শব্দ আছে</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>ব্যবহারকারীর নামে সরকারি বা ব্র্যান্ডের নাম থাকতে পারে না</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>এই ব্যবহারকারীর নাম আগে থেকেই আছে</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>আবখাজিয়া</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>আফগানিস্তান</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>অল্যান্ড দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>আলবেনিয়া</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>আলজেরিয়া</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>আমেরিকান সামোয়া</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>অ্যান্ডোরা</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>অ্যাঙ্গোলা</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>অ্যাঙ্গুইলা</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>অ্যান্টিগুয়া ও বারবুডা</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>আর্জেন্টিনা</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>আর্মেনিয়া</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>আরুবা</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>অস্ট্রেলিয়া</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>অস্ট্রিয়া</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>আজারবাইজান</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>আজোরেস দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>বাহামা</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>বাহরাইন</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>বালেয়ারিক দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>বাংলাদেশ</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>বার্বাডোস</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>বাস্ক অঞ্চল</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>বেলারুশ</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>বেলজিয়াম</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>বেলিজ</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>বেনিন</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>বারমুডা</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>ভুটান</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>বলিভিয়া</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>বোনেয়ার, সিন্ট ইউস্টেশিয়াস ও সাবা</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>বোনেয়ার</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>বসনিয়া ও হার্জেগোভিনা</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>বতসোয়ানা</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>ব্রাজিল</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>ব্রিটিশ কলম্বিয়া</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>ব্রিটিশ ভারত মহাসাগরীয় অঞ্চল</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>ব্রিটিশ ভার্জিন দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>ব্রুনাই</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>বুলগেরিয়া</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>বুরকিনা ফাসো</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>বুরুন্ডি</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>কম্বোডিয়া</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>ক্যামেরুন</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>কানাডা</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>ক্যানারি দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>কেপ ভার্দে</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>কেপ ভার্দে</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>কেম্যান দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>মধ্য আফ্রিকান প্রজাতন্ত্র</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>সেউটা</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>চাদ</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>চিলি</translation>
    </message>
    <message>
        <source>China</source>
        <translation>চীন</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>কোকোস দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>কোকোস দ্বীপ</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>কলম্বিয়া</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>কোমোরোস</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>কুক দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>কর্সিকা</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>কোস্টা রিকা</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>ক্রোয়েশিয়া</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>কিউবা</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>কুরাসাও</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>সাইপ্রাস</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>চেকিয়া</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>চেক প্রজাতন্ত্র</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>কঙ্গো গণতান্ত্রিক প্রজাতন্ত্র</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>কঙ্গো গণতান্ত্রিক প্রজাতন্ত্র</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>ডেনমার্ক</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>জিবুতি</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>ডোমিনিকা</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>ডোমিনিকান প্রজাতন্ত্র</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>তিমুর-লেস্তে</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>পূর্ব তিমুর</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>ইকুয়েডর</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>মিশর</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>এল সালভাদর</translation>
    </message>
    <message>
        <source>England</source>
        <translation>ইংল্যান্ড</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>নিরক্ষীয় গিনি</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>ইরিত্রিয়া</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>এস্তোনিয়া</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>ইথিওপিয়া</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>ইউরোপীয় ইউনিয়ন</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>ফকল্যান্ড দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>ফ্যারো দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>ফিজি</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>ফিনল্যান্ড</translation>
    </message>
    <message>
        <source>France</source>
        <translation>ফ্রান্স</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>ফরাসি পলিনেশিয়া</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>গ্যাবন</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>গালাপাগোস দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>গাম্বিয়া</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>জর্জিয়া</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>জার্মানি</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>ঘানা</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>জিব্রাল্টার</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>গ্রিস</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>গ্রিনল্যান্ড</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>গ্রেনাডা</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>গুয়াম</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>গুয়াতেমালা</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>গার্নসি</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>গিনি-বিসাউ</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>গিনি-বিসাউ</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>গিনি</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>গায়ানা</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>হাইতি</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>হাওয়াই</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>হন্ডুরাস</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>হংকং</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>হাঙ্গেরি</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>আইসল্যান্ড</translation>
    </message>
    <message>
        <source>India</source>
        <translation>ভারত</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>ইন্দোনেশিয়া</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>ইরান</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>ইরাক</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>আয়ারল্যান্ড</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>আইল অব ম্যান</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>ইসরায়েল</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>ইতালি</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>আইভরি কোস্ট</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>জ্যামাইকা</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>জাপান</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>জার্সি</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>জর্ডান</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>কাজাখস্তান</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>কেনিয়া</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>কিরিবাতি</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>কসোভো</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>কুয়েত</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>কিরগিজস্তান</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>লাওস</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>লাটভিয়া</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>লেবানন</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>লেসোথো</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>লাইবেরিয়া</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>লিবিয়া</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>লিশটেনস্টাইন</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>লিথুয়ানিয়া</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>লুক্সেমবার্গ</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>ম্যাকাও</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>মাদাগাস্কার</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>মাদেইরা</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>মালাউই</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>মালয়েশিয়া</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>মালদ্বীপ</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>মালি</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>মাল্টা</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>মার্শাল দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>মার্শাল দ্বীপ</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>মার্তিনিক</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>মৌরিতানিয়া</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>মরিশাস</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>মেলিয়া</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>মেক্সিকো</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>মাইক্রোনেশিয়া</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>মলদোভা</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>মোনাকো</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>মঙ্গোলিয়া</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>মন্টিনিগ্রো</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>মন্টসেরাট</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>মরক্কো</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>মোজাম্বিক</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>মিয়ানমার</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>নামিবিয়া</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>ন্যাটো</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>নাউরু</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>নেপাল</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>নেদারল্যান্ডস</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>নেদারল্যান্ডস</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>নিউজিল্যান্ড</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>নিকারাগুয়া</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>নাইজার</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>নাইজেরিয়া</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>নিউয়ে</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>নরফোক দ্বীপ</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>উত্তর কোরিয়া</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>উত্তর সাইপ্রাস</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>উত্তর মারিয়ানা দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>উত্তর মারিয়ানা দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>নরওয়ে</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>ওমান</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>অর্কনি দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>ওসেটিয়া</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>পাকিস্তান</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>পালাউ</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>ফিলিস্তিনি অঞ্চল</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>ফিলিস্তিন</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>পানামা</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>পাপুয়া নিউ গিনি</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>প্যারাগুয়ে</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>পেরু</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>ফিলিপাইন</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>পিটকেয়ার্ন</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>পিটকেয়ার্ন দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>পোল্যান্ড</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>পর্তুগাল</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>পুয়ের্তো রিকো</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>কাতার</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>রাপা নুই</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>উত্তর মেসিডোনিয়া</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>মেসিডোনিয়া প্রজাতন্ত্র</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>কঙ্গো প্রজাতন্ত্র</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>রোমানিয়া</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>রাশিয়া</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>রুয়ান্ডা</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>সাবা দ্বীপ</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>পশ্চিম সাহারা</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>সাহরাউই আরব গণতান্ত্রিক প্রজাতন্ত্র</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>সামোয়া</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>সান মারিনো</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>সাও তোমে ও প্রিন্সিপে</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>সাও তোমে ও প্রিন্সিপে</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>সার্ডিনিয়া</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>সৌদি আরব</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>স্কটল্যান্ড</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>সেনেগাল</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>সার্বিয়া</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>সেশেলস</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>সিয়েরা লিওন</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>সিঙ্গাপুর</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>সিন্ট ইউস্টেশিয়াস</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>সিন্ট মার্টেন</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>স্লোভাকিয়া</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>স্লোভেনিয়া</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>সলোমন দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>সোমালিয়া</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>সোমালিল্যান্ড</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>দক্ষিণ আফ্রিকা</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>দক্ষিণ কোরিয়া</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>দক্ষিণ সুদান</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>স্পেন</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>শ্রীলঙ্কা</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>সেন্ট বার্থেলেমি</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>সেন্ট বার্টস</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>সেন্ট লুসিয়া</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>সেন্ট লুসিয়া</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>সেন্ট ভিনসেন্ট ও গ্রেনাডাইনস</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>সেন্ট ভিনসেন্ট ও গ্রেনাডাইনস</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>সুদান</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>সুরিনাম</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>এসওয়াতিনি</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>সোয়াজিল্যান্ড</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>সুইডেন</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>সুইজারল্যান্ড</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>সিরিয়া</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>তাইওয়ান</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>তাজিকিস্তান</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>তানজানিয়া</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>থাইল্যান্ড</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>তিব্বত</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>টোগো</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>টোকেলাউ</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>টোঙ্গা</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>ট্রান্সনিস্ট্রিয়া</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>ত্রিনিদাদ ও টোবাগো</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>তিউনিসিয়া</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>তুরস্ক</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>তুর্কমেনিস্তান</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>টার্কস ও কাইকোস দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>টার্কস ও কাইকোস</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>টুভালু</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>উগান্ডা</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>ইউক্রেন</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>সংযুক্ত আরব আমিরাত</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>যুক্তরাজ্য</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>জাতিসংঘ</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>মার্কিন যুক্তরাষ্ট্র</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>উরুগুয়ে</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>উজবেকিস্তান</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>ভানুয়াটু</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>ভ্যাটিকান</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>ভ্যাটিকান সিটি</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>ভেনেজুয়েলা</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>ভিয়েতনাম</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>মার্কিন ভার্জিন দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>ভার্জিন দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>ওয়েলস</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>ইয়েমেন</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>জাম্বিয়া</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>জিম্বাবুয়ে</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>অ্যান্টার্কটিকা</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>ক্রিসমাস দ্বীপ</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>ফরাসি গায়ানা</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>ফরাসি দক্ষিণাঞ্চল</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>গুয়াদেলুপ</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>মায়োত</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>নিউ ক্যালেডোনিয়া</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>রিইউনিয়ন</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>সেন্ট মার্টিন</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>সেন্ট পিয়ের ও মিকেলন</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>ওয়ালিস ও ফুটুনা</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>সেন্ট হেলেনা</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>দক্ষিণ জর্জিয়া ও দক্ষিণ স্যান্ডউইচ দ্বীপপুঞ্জ</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>সেন্ট কিটস ও নেভিস</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>স্বালবার্ড ও ইয়ান মায়েন</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>যুক্তরাষ্ট্রের ক্ষুদ্র বহির্ভূত দ্বীপপুঞ্জ</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>সংযোগ শেষ ধাপে আছে। এখন আর থামানো যাবে না।</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>এখনো কোনো অবস্থান দেওয়া হচ্ছে না। একটু পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>নোড</translation>
    </message>
    <message>
        <source>node</source>
        <translation>নোড</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>40 সেকেন্ডে Mirelk-এর উন্নত নিরাপত্তা সম্পর্কে জানুন!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>এখানে বন্ধ করা অ্যাপগুলো VPN-এর বাইরে দিয়ে যায় — আপনার প্রদানকারী তাদের ট্রাফিক দেখতে পায়। পুনরায় সংযোগের পরে প্রযোজ্য</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>অ্যাপ খুঁজুন</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>সব VPN দিয়ে</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>সব সরাসরি</translation>
    </message>
    <message>
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>VPN দিয়ে</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>বাইপাস</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>একটি সাইটের ঠিকানা লিখুন, যেমন </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>এই সাইটগুলো VPN-এর বাইরে দিয়ে যায়, তাই আপনার প্রদানকারী এগুলো দেখতে পায়। সাবডোমেইনসহ। কিছু ব্রাউজার তবুও সাইটটি VPN দিয়ে পাঠাতে পারে। পুনরায় সংযোগের পরে প্রযোজ্য</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>প্রয়োগ হয়নি</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>কনফিগার করা হয়নি</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>%nটি চালু</numerusform>
            <numerusform>%nটি চালু</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>VPN সেটিংস</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>মাল্টি-হপ</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>অতিরিক্ত সার্ভার এক্সিট নোড থেকে আপনার আসল IP লুকায়। ধীর, তবে আরও গোপনীয়</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>কোন সার্ভার সাইটের ঠিকানা খোঁজে</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>কনটেন্ট ফিল্টার</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>বিজ্ঞাপন, ম্যালওয়্যার, জুয়া, প্রাপ্তবয়স্ক সাইট</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>VPN ব্যবহারকারী অ্যাপ</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>VPN এড়িয়ে যাওয়া সাইট</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>স্টোরেজ অপ্টিমাইজ হচ্ছে...&lt;br&gt;অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>নিরাপদ মোড চালু আছে।</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>লেনদেন </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> অনুমোদিত হয়েছে।</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> অনুমোদিত হয়নি।</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>লেনদেন অনুমোদনের জন্য পাঠানো হয়েছে।</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>শুনুন, আপনার জন্য একটি ওয়ালেট গাইড আছে।</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>মাইনিং সম্পর্কে জানুন।</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>কোনো পিয়ার সংযুক্ত নেই: ব্যালেন্স নেটওয়ার্কের অপেক্ষায়।</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>চেইন সিঙ্ক্রোনাইজ হচ্ছে: ব্যালেন্স পরে আসবে।</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>মাইনিং থামান</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>মাইনিং শুরু করুন</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>উত্তোলন</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>জমা দিন</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>ঠিকানা কপি করুন</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ঠিকানা ক্লিপবোর্ডে কপি হয়েছে</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>ওয়ালেটের নাম বদলান</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>ঠিকানা কপি করুন</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>ঠিকানা ক্লিপবোর্ডে কপি হয়েছে</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>ওয়ালেটের নাম বদলান</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>ওয়ালেট</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>ওয়ালেটের নাম সংরক্ষিত হয়নি: নেটওয়ার্কে এখনও পৌঁছানো যায়নি।</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>আপনি মাইনিং পুরস্কার হিসেবে %1 KELT পেয়েছেন</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>আপনি %1 মিন্ট করা KELT পেয়েছেন</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>আপনি ব্যবহারকারী %2 থেকে %1 KELT পেয়েছেন</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>আপনি ব্যবহারকারী %2-কে %1 KELT পাঠিয়েছেন</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>আপনি %1 KELT পেয়েছেন</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>সত্যিকারের গোপনীয়তা
অন্বেষণ শুরু করুন</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>প্রচলিত VPN আস্থা চায়। আমরা সেই প্রয়োজনই দূর করি — কোনো লগ নেই, কোনো কেন্দ্রীয় সার্ভার নেই, প্রত্যেক ব্যবহারকারী একটি নোড।</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>বিকেন্দ্রীভূত ও সত্যিই বেনামী</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>কোনো লগ নেই, কোনো কেন্দ্রীয় সার্ভার নেই</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>স্থানীয় বিধিনিষেধ ছাড়াই মুক্তভাবে ব্রাউজ করুন</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>যেকোনো জায়গা থেকে যেকোনো সাইটে যান</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>অল-ইন-ওয়ান গোপনীয়তা</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN, নিরাপদ স্টোরেজ ও ব্যক্তিগত মেসেজিং</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>শুরু করুন</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>আমার আগে থেকেই প্রোফাইল আছে</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>আমার ওয়ালেটে ফিরে যান</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>আপনি একই ওয়ালেটে টাকা পাঠানোর চেষ্টা করছেন</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>পেমেন্ট নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>যেখানে উত্তোলন</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>এটি ওয়ালেটের ঠিকানা নয়</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>উপলব্ধ</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>প্রাপ্ত পরিমাণ</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>নেটওয়ার্ক ফি</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>পাঠান</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>ওয়ালেট সিঙ্ক হচ্ছে — ব্যালেন্স হালনাগাদ হলে পাঠানো যাবে</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>যে ওয়ালেট থেকে পাঠাবেন সেটি বেছে নিন</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>ওয়ালেটে থাকা পরিমাণ লিখুন</translation>
    </message>
</context>
</TS>
