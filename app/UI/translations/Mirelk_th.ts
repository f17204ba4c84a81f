<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AboutSection</name>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Powered by Ostrel</source>
        <translation>ขับเคลื่อนโดย Ostrel</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>ใบอนุญาตของบุคคลที่สาม</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username successfully removed</source>
        <translation>ลบชื่อผู้ใช้แล้ว</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Username saved successfully</source>
        <translation>บันทึกชื่อผู้ใช้แล้ว</translation>
    </message>
    <message>
        <source>Change username</source>
        <translation>เปลี่ยนชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>This name is public: other people find you by it, and it is unique across the whole network. You can change it later.</source>
        <translation>ชื่อนี้เป็นสาธารณะ: ผู้อื่นค้นหาคุณด้วยชื่อนี้ และเป็นชื่อที่ไม่ซ้ำกันทั้งเครือข่าย คุณเปลี่ยนได้ภายหลัง</translation>
    </message>
    <message>
        <source>6 to 30 characters · latin letters, digits, dot and underscore · at least two letters · cannot start with a digit, dot or underscore</source>
        <translation>6 ถึง 30 ตัวอักษร · อักษรละติน ตัวเลข จุด และขีดล่าง · อย่างน้อยสองตัวอักษร · ขึ้นต้นด้วยตัวเลข จุด หรือขีดล่างไม่ได้</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>AddMenu</name>
    <message>
        <source>New folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>อัปโหลดไฟล์</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>New folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>อัปโหลดไฟล์</translation>
    </message>
</context>
<context>
    <name>AttributionReadOut</name>
    <message>
        <source>Copied to clipboard</source>
        <translation>คัดลอกไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>Advertising ID is empty (debug build, not fetched yet, or limited by user)</source>
        <translation>รหัสโฆษณาว่างเปล่า (บิลด์ดีบัก ยังไม่ได้ดึงข้อมูล หรือผู้ใช้จำกัดไว้)</translation>
    </message>
    <message>
        <source>AppsFlyer ID is empty (debug build or SDK not started)</source>
        <translation>รหัส AppsFlyer ว่างเปล่า (บิลด์ดีบัก หรือ SDK ยังไม่เริ่ม)</translation>
    </message>
    <message>
        <source>No attribution yet (debug build, or the SDK has not reported it)</source>
        <translation>ยังไม่มีข้อมูลแหล่งที่มา (บิลด์ดีบัก หรือ SDK ยังไม่ได้รายงาน)</translation>
    </message>
    <message>
        <source>Full data copied to clipboard</source>
        <translation>คัดลอกข้อมูลทั้งหมดไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>No AIO data</source>
        <translation>ไม่มีข้อมูล AIO</translation>
    </message>
</context>
<context>
    <name>AttributionSection</name>
    <message>
        <source>Attribution</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Advertising ID</source>
        <translation>รหัสโฆษณา</translation>
    </message>
    <message>
        <source>AppsFlyer ID</source>
        <translation>รหัส AppsFlyer</translation>
    </message>
    <message>
        <source>Install source</source>
        <translation>แหล่งที่มาของการติดตั้ง</translation>
    </message>
    <message>
        <source>AIO conversions</source>
        <translation>คอนเวอร์ชัน AIO</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back to my wallet</source>
        <translation>กลับไปที่กระเป๋าเงินของฉัน</translation>
    </message>
</context>
<context>
    <name>BalancePanel</name>
    <message>
        <source>Estimated balance</source>
        <translation>ยอดเงินโดยประมาณ</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>ยอดเงินปัจจุบัน</translation>
    </message>
    <message>
        <source>Mining is active</source>
        <translation>กำลังขุด</translation>
    </message>
    <message>
        <source>Stop mining</source>
        <translation>หยุดขุด</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>เริ่มขุด</translation>
    </message>
</context>
<context>
    <name>BiometricSection</name>
    <message>
        <source>Asked on automatic sign-in and before exporting the profile</source>
        <translation>ถามเมื่อลงชื่อเข้าใช้อัตโนมัติและก่อนส่งออกโปรไฟล์</translation>
    </message>
    <message>
        <source>This guards the session already saved on this device: the app asks for your fingerprint or face before signing you in automatically, and before it hands out a copy of your profile.</source>
        <translation>ช่วยปกป้องเซสชันที่บันทึกไว้ในอุปกรณ์นี้: แอปจะขอลายนิ้วมือหรือใบหน้าก่อนลงชื่อเข้าใช้ให้อัตโนมัติ และก่อนให้สำเนาโปรไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>It does not replace your password, and it does not encrypt anything on its own — signing in by hand still works as before.</source>
        <translation>ไม่ได้แทนที่รหัสผ่าน และไม่ได้เข้ารหัสสิ่งใดด้วยตัวเอง — การลงชื่อเข้าใช้ด้วยตนเองยังทำงานเหมือนเดิม</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>BlueButton</name>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
</context>
<context>
    <name>Colors</name>
    <message>
        <source>used of</source>
        <translation>ใช้ไปจาก</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ชื่อผู้ใช้สำหรับเข้าสู่ระบบ</translation>
    </message>
</context>
<context>
    <name>ConnectController</name>
    <message>
        <source>Quick connect</source>
        <translation>เชื่อมต่อด่วน</translation>
    </message>
    <message>
        <source>Ad blocking active</source>
        <translation>การบล็อกโฆษณาทำงานอยู่</translation>
    </message>
    <message>
        <source>Cannot connect: the Tarvel VPN service is not running.</source>
        <translation>เชื่อมต่อไม่ได้: บริการ Tarvel VPN ไม่ได้ทำงาน</translation>
    </message>
    <message>
        <source>VPN disconnected. The VPN service stopped unexpectedly.</source>
        <translation>VPN ตัดการเชื่อมต่อแล้ว บริการ VPN หยุดทำงานโดยไม่คาดคิด</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Failed to start the local filter</source>
        <translation>เริ่มตัวกรองในเครื่องไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The VPN connection was lost: its chain no longer reaches the internet.</source>
        <translation>การเชื่อมต่อ VPN ขาดหาย: เชนของมันเข้าถึงอินเทอร์เน็ตไม่ได้อีกแล้ว</translation>
    </message>
    <message>
        <source>The VPN connection was lost: the VPN service stopped.</source>
        <translation>การเชื่อมต่อ VPN ขาดหาย: บริการ VPN หยุดทำงาน</translation>
    </message>
    <message>
        <source>The VPN connection was lost: no internet through its chain.</source>
        <translation>การเชื่อมต่อ VPN ขาดหาย: ไม่มีอินเทอร์เน็ตผ่านเชนของมัน</translation>
    </message>
    <message>
        <source>The VPN connection ended: no traffic passed for too long.</source>
        <translation>การเชื่อมต่อ VPN สิ้นสุดลง: ไม่มีทราฟฟิกผ่านนานเกินไป</translation>
    </message>
    <message>
        <source>The VPN connection could not be restored: no internet through its chain.</source>
        <translation>ไม่สามารถกู้คืนการเชื่อมต่อ VPN: ไม่มีอินเทอร์เน็ตผ่านเชนของมัน</translation>
    </message>
    <message>
        <source>Your traffic stays blocked until you connect again or disconnect.</source>
        <translation>ทราฟฟิกของคุณจะยังถูกบล็อกจนกว่าคุณจะเชื่อมต่อใหม่หรือยกเลิกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Your traffic is not protected until you connect again.</source>
        <translation>ทราฟฟิกของคุณไม่ได้รับการป้องกันจนกว่าคุณจะเชื่อมต่อใหม่</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>CONNECTING</source>
        <translation>กำลังเชื่อมต่อ</translation>
    </message>
    <message>
        <source>VPN CONNECTED</source>
        <translation>เชื่อมต่อ VPN แล้ว</translation>
    </message>
    <message>
        <source>VPN NOT CONNECTED</source>
        <translation>ยังไม่ได้เชื่อมต่อ VPN</translation>
    </message>
</context>
<context>
    <name>ContentFilterList</name>
    <message>
        <source>Block ads</source>
        <translation>บล็อกโฆษณา</translation>
    </message>
    <message>
        <source>Hides most ads in apps and websites</source>
        <translation>ซ่อนโฆษณาส่วนใหญ่ในแอปและเว็บไซต์</translation>
    </message>
    <message>
        <source>Lite stops the big ad networks, Google&apos;s included. Pro adds the long tail plus trackers and hidden analytics</source>
        <translation>Lite หยุดเครือข่ายโฆษณาขนาดใหญ่ รวมถึงของ Google ส่วน Pro เพิ่มการบล็อกกลุ่มย่อยจำนวนมาก ตัวติดตาม และการวิเคราะห์ที่ซ่อนอยู่</translation>
    </message>
    <message>
        <source>Block malware &amp; phishing</source>
        <translation>บล็อกมัลแวร์และฟิชชิง</translation>
    </message>
    <message>
        <source>Protects you from scam and virus websites that steal passwords and money</source>
        <translation>ปกป้องคุณจากเว็บหลอกลวงและเว็บไวรัสที่ขโมยรหัสผ่านและเงิน</translation>
    </message>
    <message>
        <source>Lite covers long-known threats. Pro is refreshed daily, catching brand-new scam sites before they spread</source>
        <translation>Lite ครอบคลุมภัยที่รู้จักกันมานาน Pro อัปเดตทุกวันและจับเว็บหลอกลวงใหม่ได้ก่อนที่จะแพร่กระจาย</translation>
    </message>
    <message>
        <source>Block gambling</source>
        <translation>บล็อกการพนัน</translation>
    </message>
    <message>
        <source>Blocks casino and betting websites</source>
        <translation>บล็อกเว็บคาสิโนและเว็บพนัน</translation>
    </message>
    <message>
        <source>Block adult sites</source>
        <translation>บล็อกเว็บผู้ใหญ่</translation>
    </message>
    <message>
        <source>Hides adult websites. Useful for family devices</source>
        <translation>ซ่อนเว็บไซต์สำหรับผู้ใหญ่ เหมาะกับอุปกรณ์ของครอบครัว</translation>
    </message>
    <message>
        <source>Lite covers the well-known sites. Pro catches the mirrors and the long tail Lite misses</source>
        <translation>Lite ครอบคลุมเว็บที่รู้จักกันดี Pro จับเว็บมิเรอร์และเว็บย่อยจำนวนมากที่ Lite พลาดไป</translation>
    </message>
    <message>
        <source>Blocks unwanted content in every app while the VPN is connected. Lite lists are instant and unnoticeable; Pro lists block far more and take a moment longer to connect</source>
        <translation>บล็อกเนื้อหาที่ไม่ต้องการในทุกแอปขณะที่ VPN เชื่อมต่ออยู่ รายการ Lite ทำงานทันทีโดยไม่รู้สึก ส่วนรายการ Pro บล็อกได้มากกว่าและใช้เวลาเชื่อมต่อนานขึ้นเล็กน้อย</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>ยังไม่ได้ตั้งค่า</translation>
    </message>
    <message>
        <source>Changes apply after you reconnect</source>
        <translation>การเปลี่ยนแปลงจะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Pro lists hold hundreds of thousands of domains — connecting takes a little longer and the app uses more resources</source>
        <translation>รายการ Pro มีโดเมนหลายแสนรายการ — การเชื่อมต่อจะใช้เวลานานขึ้นเล็กน้อยและแอปใช้ทรัพยากรมากขึ้น</translation>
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
        <translation>หากเว็บไซต์ใช้งานไม่ได้ ให้เปลี่ยนตัวกรองของเว็บนั้นกลับเป็น Lite</translation>
    </message>
</context>
<context>
    <name>CountrySelectList</name>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Random connection</source>
        <translation>เชื่อมต่อแบบสุ่ม</translation>
    </message>
    <message>
        <source>any available</source>
        <translation>โหนดใดก็ได้ที่ว่าง</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>โหนด</translation>
    </message>
    <message>
        <source>node</source>
        <translation>โหนด</translation>
    </message>
</context>
<context>
    <name>CreateFolderDialog</name>
    <message>
        <source>New Folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Untitled folder</source>
        <translation>โฟลเดอร์ไม่มีชื่อ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
</context>
<context>
    <name>CreateToken</name>
    <message>
        <source>This token name or symbol is reserved</source>
        <translation>ชื่อหรือสัญลักษณ์โทเค็นนี้ถูกสงวนไว้</translation>
    </message>
    <message>
        <source>The token name or symbol is not allowed</source>
        <translation>ไม่อนุญาตชื่อหรือสัญลักษณ์โทเค็นนี้</translation>
    </message>
    <message>
        <source>Set token name</source>
        <translation>ตั้งชื่อโทเค็น</translation>
    </message>
    <message>
        <source>Set token symbol</source>
        <translation>ตั้งสัญลักษณ์โทเค็น</translation>
    </message>
    <message>
        <source>Set token count</source>
        <translation>ตั้งจำนวนโทเค็น</translation>
    </message>
    <message>
        <source>Ruling address</source>
        <translation>ที่อยู่ผู้ควบคุม</translation>
    </message>
    <message>
        <source>Generate color</source>
        <translation>สร้างสี</translation>
    </message>
    <message>
        <source>Generate token</source>
        <translation>สร้างโทเค็น</translation>
    </message>
</context>
<context>
    <name>CreateWallet</name>
    <message>
        <source>The wallet could not be created.</source>
        <translation>สร้างกระเป๋าเงินไม่ได้</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>สร้างกระเป๋าเงินใหม่</translation>
    </message>
    <message>
        <source>Wallet name</source>
        <translation>ชื่อกระเป๋าเงิน</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>ไม่บังคับ</translation>
    </message>
    <message>
        <source>Wallet coin</source>
        <translation>เหรียญของกระเป๋าเงิน</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Current login or password is incorrect</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านปัจจุบันไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Login and password changed</source>
        <translation>เปลี่ยนชื่อผู้ใช้และรหัสผ่านแล้ว</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>ชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <source>These are stored nowhere: they are the key your profile is encrypted with. Changing them re-encrypts it on this device.</source>
        <translation>ข้อมูลเหล่านี้ไม่ถูกจัดเก็บไว้ที่ใดเลย: เป็นคีย์ที่ใช้เข้ารหัสโปรไฟล์ของคุณ การเปลี่ยนจะเข้ารหัสโปรไฟล์ใหม่บนอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Current login</source>
        <translation>ชื่อผู้ใช้ปัจจุบัน</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>รหัสผ่านปัจจุบัน</translation>
    </message>
    <message>
        <source>New login</source>
        <translation>ชื่อผู้ใช้ใหม่</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message>
        <source>Repeat new password</source>
        <translation>ป้อนรหัสผ่านใหม่อีกครั้ง</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Your exported HEX will change</source>
        <translation>HEX ที่คุณส่งออกจะเปลี่ยนไป</translation>
    </message>
    <message>
        <source>Export it again after the change. Your seed phrase stays the same.</source>
        <translation>ส่งออกใหม่อีกครั้งหลังเปลี่ยน วลีซีดของคุณยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
</context>
<context>
    <name>DeleteFolderBox</name>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบโฟลเดอร์นี้</translation>
    </message>
</context>
<context>
    <name>DeleteProfileSection</name>
    <message>
        <source>Disconnect profile</source>
        <translation>ยกเลิกการเชื่อมโปรไฟล์</translation>
    </message>
    <message>
        <source>This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.</source>
        <translation>การดำเนินการนี้จะนำโปรไฟล์ออกจากอุปกรณ์นี้เท่านั้น ตัวโปรไฟล์ไม่ถูกลบ: โปรไฟล์อยู่บนเครือข่าย และคุณลงชื่อเข้าใช้ใหม่บนอุปกรณ์ใดก็ได้ด้วยวลีซีด ไฟล์ หรือ HEX</translation>
    </message>
    <message>
        <source>Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.</source>
        <translation>ข้อมูลที่เผยแพร่ไปยังเครือข่ายแล้วจะยังคงอยู่ — บัญชีแยกประเภทแบบกระจายไม่มีเจ้าของที่จะถอนข้อมูลเหล่านั้นได้</translation>
    </message>
    <message>
        <source>Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.</source>
        <translation>เก็บวลีซีด ไฟล์ หรือ HEX ไว้: สำเนานั้นคือวิธีที่คุณจะลงชื่อเข้าใช้อีกครั้ง หากไม่มี คุณจะกลับเข้าโปรไฟล์นี้ไม่ได้</translation>
    </message>
    <message>
        <source>Disconnect on this device</source>
        <translation>ยกเลิกการเชื่อมบนอุปกรณ์นี้</translation>
    </message>
</context>
<context>
    <name>Deposit</name>
    <message>
        <source>Back to My wallet</source>
        <translation>กลับไปที่กระเป๋าเงินของฉัน</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>คัดลอกที่อยู่ไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>Could not prepare the image</source>
        <translation>เตรียมรูปภาพไม่ได้</translation>
    </message>
    <message>
        <source>Show full screen</source>
        <translation>แสดงเต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Request amount (optional)</source>
        <translation>จำนวนที่ขอ (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>Deposit Address</source>
        <translation>ที่อยู่สำหรับฝาก</translation>
    </message>
    <message>
        <source>Share Address</source>
        <translation>แชร์ที่อยู่</translation>
    </message>
    <message>
        <source>The address image is ready.</source>
        <translation>รูปภาพที่อยู่พร้อมแล้ว</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>คัดลอกรูปภาพ</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>บันทึกรูปภาพ</translation>
    </message>
    <message>
        <source>IMAGE COPIED TO CLIPBOARD</source>
        <translation>คัดลอกรูปภาพไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>รูปภาพ PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the image</source>
        <translation>บันทึกรูปภาพไม่ได้</translation>
    </message>
</context>
<context>
    <name>DevMenuSection</name>
    <message>
        <source>Dev Menu</source>
        <translation>เมนูนักพัฒนา</translation>
    </message>
    <message>
        <source>Switches and screens meant for testing. They change how the app behaves — leave them alone unless you know what they do.</source>
        <translation>สวิตช์และหน้าจอสำหรับการทดสอบ ซึ่งเปลี่ยนการทำงานของแอป — อย่าแตะต้องหากคุณไม่รู้ว่ามันทำอะไร</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>เปิดใช้ Tracker</translation>
    </message>
    <message>
        <source>Send crash and bug reports to the issue tracker</source>
        <translation>ส่งรายงานข้อขัดข้องและข้อบกพร่องไปยังระบบติดตามปัญหา</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Peers this node is talking to right now</source>
        <translation>เพียร์ที่โหนดนี้กำลังสื่อสารอยู่ตอนนี้</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Read the current run&apos;s log inside the app</source>
        <translation>อ่านบันทึกของการทำงานครั้งปัจจุบันในแอป</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>ส่งออกบันทึก</translation>
    </message>
    <message>
        <source>Pick a run and share its log file</source>
        <translation>เลือกการทำงานครั้งหนึ่งแล้วแชร์ไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Where this install was reported to come from</source>
        <translation>แหล่งที่มาของการติดตั้งนี้ตามที่รายงาน</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>ตัวกรองเนื้อหา</translation>
    </message>
    <message>
        <source>Which block lists reached the tunnel, and when</source>
        <translation>รายการบล็อกใดไปถึงอุโมงค์แล้ว และเมื่อใด</translation>
    </message>
    <message>
        <source>Remove profiles and all user data</source>
        <translation>ลบโปรไฟล์และข้อมูลผู้ใช้ทั้งหมด</translation>
    </message>
    <message>
        <source>Wipes every profile on this device and closes the app</source>
        <translation>ล้างทุกโปรไฟล์บนอุปกรณ์นี้แล้วปิดแอป</translation>
    </message>
</context>
<context>
    <name>DeveloperPopup</name>
    <message>
        <source>Dev Menu</source>
        <translation>เมนูนักพัฒนา</translation>
    </message>
    <message>
        <source>Enable Tracker</source>
        <translation>เปิดใช้ Tracker</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>ส่งออกบันทึก</translation>
    </message>
</context>
<context>
    <name>Dfs</name>
    <message>
        <source>Waiting for network connection</source>
        <translation>กำลังรอการเชื่อมต่อเครือข่าย</translation>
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
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Failed to delete file</source>
        <translation>ลบไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No peer yet. The Locations page says how to join a network.</source>
        <translation>ยังไม่มีเพียร์ หน้าตำแหน่งบอกวิธีเข้าร่วมเครือข่าย</translation>
    </message>
</context>
<context>
    <name>DfsFileFilterModel</name>
    <message>
        <source>File not found</source>
        <translation>ไม่พบไฟล์</translation>
    </message>
    <message>
        <source>Invalid export path</source>
        <translation>เส้นทางส่งออกไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Not enough free space to export file</source>
        <translation>พื้นที่ว่างไม่พอสำหรับส่งออกไฟล์</translation>
    </message>
    <message>
        <source>Failed to export file</source>
        <translation>ส่งออกไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The file already exists at the specified path</source>
        <translation>มีไฟล์นี้อยู่แล้วในเส้นทางที่ระบุ</translation>
    </message>
    <message>
        <source>File exported</source>
        <translation>ส่งออกไฟล์แล้ว</translation>
    </message>
</context>
<context>
    <name>DfsFolderModel</name>
    <message>
        <source>Invalid owner actor</source>
        <translation>เจ้าของไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation>สร้างโฟลเดอร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Parent folder not found</source>
        <translation>ไม่พบโฟลเดอร์หลัก</translation>
    </message>
    <message>
        <source>Parent is not a folder</source>
        <translation>รายการหลักไม่ใช่โฟลเดอร์</translation>
    </message>
    <message>
        <source>Invalid folder name</source>
        <translation>ชื่อโฟลเดอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Failed to delete folder</source>
        <translation>ลบโฟลเดอร์ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>DnsCustomDialog</name>
    <message>
        <source>Enter a DNS address</source>
        <translation>ป้อนที่อยู่ DNS</translation>
    </message>
    <message>
        <source>This DNS server isn&apos;t responding</source>
        <translation>เซิร์ฟเวอร์ DNS นี้ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>Custom DNS</source>
        <translation>DNS กำหนดเอง</translation>
    </message>
    <message>
        <source>DNS address, e.g.</source>
        <translation>ที่อยู่ DNS เช่น</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>กำลังตรวจสอบ…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>DnsProviderList</name>
    <message>
        <source>The DNS server turns site names into addresses. Lookups stay inside the tunnel; filtering servers also block malware or adult content in every app</source>
        <translation>เซิร์ฟเวอร์ DNS แปลงชื่อเว็บไซต์เป็นที่อยู่ การค้นหาจะอยู่ภายในอุโมงค์ และเซิร์ฟเวอร์ที่มีการกรองยังบล็อกมัลแวร์หรือเนื้อหาผู้ใหญ่ในทุกแอปด้วย</translation>
    </message>
    <message>
        <source>Your own server</source>
        <translation>เซิร์ฟเวอร์ของคุณเอง</translation>
    </message>
    <message>
        <source>Default — no setup needed</source>
        <translation>ค่าเริ่มต้น — ไม่ต้องตั้งค่า</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <source>Drop file here to upload</source>
        <translation>วางไฟล์ที่นี่เพื่ออัปโหลด</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No results found</source>
        <translation>ไม่พบผลลัพธ์</translation>
    </message>
    <message>
        <source>Your folder is empty</source>
        <translation>โฟลเดอร์ของคุณว่างอยู่</translation>
    </message>
    <message>
        <source>Your storage is empty</source>
        <translation>พื้นที่จัดเก็บของคุณว่างอยู่</translation>
    </message>
    <message>
        <source>add your first file</source>
        <translation>เพิ่มไฟล์แรกของคุณ</translation>
    </message>
</context>
<context>
    <name>ExitAddress</name>
    <message>
        <source>Your IP</source>
        <translation>IP ของคุณ</translation>
    </message>
</context>
<context>
    <name>ExportColumn</name>
    <message>
        <source>phrase</source>
        <translation>วลี</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>คัดลอกวลีกู้คืนแล้ว</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>คัดลอก HEX แล้ว</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <translation>ส่งออกโปรไฟล์แล้ว</translation>
    </message>
    <message>
        <source>Choose a folder for the profile file</source>
        <translation>เลือกโฟลเดอร์สำหรับไฟล์โปรไฟล์</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>บันทึกที่นี่</translation>
    </message>
    <message>
        <source>Export as a file</source>
        <translation>ส่งออกเป็นไฟล์</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>ส่งออกเป็น HEX</translation>
    </message>
    <message>
        <source>Export as a phrase</source>
        <translation>ส่งออกเป็นวลี</translation>
    </message>
    <message>
        <source>An encrypted file. Anyone holding it and your credentials can sign in as you.</source>
        <translation>ไฟล์ที่เข้ารหัส ใครก็ตามที่มีไฟล์นี้พร้อมข้อมูลเข้าสู่ระบบของคุณสามารถลงชื่อเข้าใช้แทนคุณได้</translation>
    </message>
    <message>
        <source>One line, encrypted with your current login and password. Change either and this line stops working.</source>
        <translation>ข้อความหนึ่งบรรทัดที่เข้ารหัสด้วยชื่อผู้ใช้และรหัสผ่านปัจจุบัน หากเปลี่ยนอย่างใดอย่างหนึ่ง บรรทัดนี้จะใช้ไม่ได้อีก</translation>
    </message>
    <message>
        <source>24 words in order. They restore the profile on their own, whatever the password.</source>
        <translation>คำ 24 คำตามลำดับ กู้คืนโปรไฟล์ได้ด้วยตัวเองไม่ว่ารหัสผ่านจะเป็นอะไร</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Tied to your current login and password.</source>
        <translation>ผูกกับชื่อผู้ใช้และรหัสผ่านปัจจุบันของคุณ</translation>
    </message>
    <message>
        <source>Change them</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message>
        <source>I understand that my wallet data will be securely encrypted with my login and password.</source>
        <translation>ฉันเข้าใจว่าข้อมูลกระเป๋าเงินของฉันจะถูกเข้ารหัสอย่างปลอดภัยด้วยชื่อผู้ใช้และรหัสผ่านของฉัน</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.</source>
        <translation>ฉันเข้าใจว่าหากทำไฟล์กู้คืนหาย ฉันจะสูญเสียสิทธิ์เข้าถึงกระเป๋าเงินและเงินทุนอย่างถาวร</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.</source>
        <translation>ฉันเข้าใจว่าหากทำ%1กู้คืนหาย ฉันจะสูญเสียสิทธิ์เข้าถึงกระเป๋าเงินและเงินทุนอย่างถาวร</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery %1 with anyone</source>
        <translation>ฉันเข้าใจว่าห้ามแชร์%1กู้คืนกับใครเด็ดขาด</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>ส่งออกโปรไฟล์</translation>
    </message>
    <message>
        <source>Copy Recovery %1</source>
        <translation>คัดลอก%1กู้คืน</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>วลี</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>File not found</source>
        <translation>ไม่พบไฟล์</translation>
    </message>
</context>
<context>
    <name>ExportMethodsSection</name>
    <message>
        <source>Export profile</source>
        <translation>ส่งออกโปรไฟล์</translation>
    </message>
    <message>
        <source>A copy of your profile lets anyone who holds it sign in as you. Keep it somewhere only you can reach.</source>
        <translation>ผู้ที่มีสำเนาโปรไฟล์ของคุณสามารถลงชื่อเข้าใช้แทนคุณได้ เก็บไว้ในที่ที่มีแค่คุณเข้าถึงได้</translation>
    </message>
    <message>
        <source>As a file</source>
        <translation>เป็นไฟล์</translation>
    </message>
    <message>
        <source>An encrypted .profile you keep somewhere safe</source>
        <translation>ไฟล์ .profile ที่เข้ารหัส สำหรับเก็บไว้อย่างปลอดภัย</translation>
    </message>
    <message>
        <source>As a phrase</source>
        <translation>เป็นวลี</translation>
    </message>
    <message>
        <source>24 words to write down. Survives a password change</source>
        <translation>24 คำสำหรับจดไว้ ใช้ได้แม้เปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <source>As HEX</source>
        <translation>เป็น HEX</translation>
    </message>
    <message>
        <source>One line tied to your current login and password</source>
        <translation>หนึ่งบรรทัดที่ผูกกับชื่อผู้ใช้และรหัสผ่านปัจจุบัน</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Confirm export</source>
        <translation>ยืนยันการส่งออก</translation>
    </message>
    <message>
        <source>For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:</source>
        <translation>เพื่อให้ใช้กระเป๋าเงินได้อย่างปลอดภัยและกู้คืนได้ง่ายขึ้น โปรดส่งออกโปรไฟล์และเก็บไว้ในที่ที่เชื่อถือได้:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Export Profile...</source>
        <translation>ส่งออกโปรไฟล์...</translation>
    </message>
    <message>
        <source>Skip&gt;</source>
        <translation>ข้าม&gt;</translation>
    </message>
</context>
<context>
    <name>ExportProfileSection</name>
    <message>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>ส่งออกโปรไฟล์</translation>
    </message>
    <message>
        <source>Save a copy you can restore this profile from</source>
        <translation>บันทึกสำเนาที่ใช้กู้คืนโปรไฟล์นี้ได้</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้สาธารณะ</translation>
    </message>
    <message>
        <source>The public name others find you by</source>
        <translation>ชื่อสาธารณะที่ผู้อื่นใช้ค้นหาคุณ</translation>
    </message>
    <message>
        <source>Login and password</source>
        <translation>ชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <source>Change the pair your profile is encrypted with</source>
        <translation>เปลี่ยนคู่ข้อมูลที่ใช้เข้ารหัสโปรไฟล์</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Sign out on this device, the profile stays</source>
        <translation>ออกจากระบบบนอุปกรณ์นี้ โปรไฟล์ยังคงอยู่</translation>
    </message>
    <message>
        <source>Disconnect profile</source>
        <translation>ยกเลิกการเชื่อมโปรไฟล์</translation>
    </message>
    <message>
        <source>Remove its keys from this device only</source>
        <translation>ลบคีย์ของโปรไฟล์ออกจากอุปกรณ์นี้เท่านั้น</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>File encrypted</source>
        <translation>เข้ารหัสไฟล์แล้ว</translation>
    </message>
    <message>
        <source>File decrypted</source>
        <translation>ถอดรหัสไฟล์แล้ว</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>Non-Disclosure Agreement 2025</source>
        <translation>ข้อตกลงการไม่เปิดเผยข้อมูล 2025</translation>
    </message>
    <message>
        <source>2.1 MB</source>
        <translation>2.1 MB</translation>
    </message>
    <message>
        <source>May 20, 14:44</source>
        <translation>20 พ.ค. 14:44</translation>
    </message>
</context>
<context>
    <name>FileUploads</name>
    <message>
        <source>Not enough free space to upload file</source>
        <translation>พื้นที่ว่างไม่พอสำหรับอัปโหลดไฟล์</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>ชื่อซ้ำ</translation>
    </message>
</context>
<context>
    <name>FilterDiagnosticsPage</name>
    <message>
        <source>nothing downloaded yet</source>
        <translation>ยังไม่ได้ดาวน์โหลดอะไร</translation>
    </message>
    <message>
        <source>updated %1</source>
        <translation>อัปเดตเมื่อ %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>ยังไม่ได้ดาวน์โหลด</translation>
    </message>
    <message>
        <source>srs v%1</source>
        <translation>srs v%1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>ดาวน์โหลดเมื่อ %1</translation>
    </message>
    <message>
        <source>checked %1</source>
        <translation>ตรวจสอบเมื่อ %1</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>ตัวกรองเนื้อหา</translation>
    </message>
    <message>
        <source>Lists on disk</source>
        <translation>รายการบนดิสก์</translation>
    </message>
    <message>
        <source>Configured lists</source>
        <translation>รายการที่ตั้งค่าไว้</translation>
    </message>
    <message>
        <source>No filters are enabled</source>
        <translation>ไม่ได้เปิดใช้ตัวกรองใด</translation>
    </message>
    <message>
        <source>Force update</source>
        <translation>บังคับอัปเดต</translation>
    </message>
</context>
<context>
    <name>FolderEvents</name>
    <message>
        <source>Folder created: </source>
        <translation>สร้างโฟลเดอร์แล้ว: </translation>
    </message>
    <message>
        <source>Folder deleted</source>
        <translation>ลบโฟลเดอร์แล้ว</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>GeneralPages</name>
    <message>
        <source>Export as Phrase</source>
        <translation>ส่งออกเป็นวลี</translation>
    </message>
    <message>
        <source>Export as HEX</source>
        <translation>ส่งออกเป็น HEX</translation>
    </message>
    <message>
        <source>Export as File</source>
        <translation>ส่งออกเป็นไฟล์</translation>
    </message>
</context>
<context>
    <name>HeldTraffic</name>
    <message>
        <source>Traffic blocked: the VPN connection was lost</source>
        <translation>ทราฟฟิกถูกบล็อก: การเชื่อมต่อ VPN ขาดหาย</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ยกเลิกการเชื่อมต่อ</translation>
    </message>
</context>
<context>
    <name>HideMiningMenu</name>
    <message>
        <source>Hide mining reward</source>
        <translation>ซ่อนรางวัลการขุด</translation>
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
        <translation>ไฟล์โปรไฟล์</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>วลีซีด</translation>
    </message>
    <message>
        <source>Can&apos;t validate phrase</source>
        <translation>ตรวจสอบวลีไม่ได้</translation>
    </message>
    <message>
        <source>Incorrect HEX or login or password</source>
        <translation>HEX ชื่อผู้ใช้ หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Incorrect phrase</source>
        <translation>วลีไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>กลับไปที่การเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Restore your profile</source>
        <translation>กู้คืนโปรไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>Set your credentials</source>
        <translation>ตั้งค่าข้อมูลเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Choose how you saved your profile</source>
        <translation>เลือกวิธีที่คุณบันทึกโปรไฟล์ไว้</translation>
    </message>
    <message>
        <source>These are new credentials for this device</source>
        <translation>นี่คือข้อมูลเข้าสู่ระบบใหม่สำหรับอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Enter the login and password of this file</source>
        <translation>ป้อนชื่อผู้ใช้และรหัสผ่านของไฟล์นี้</translation>
    </message>
    <message>
        <source>Paste the HEX you exported from this profile</source>
        <translation>วาง HEX ที่คุณส่งออกจากโปรไฟล์นี้</translation>
    </message>
    <message>
        <source>Pick the .profile file you exported</source>
        <translation>เลือกไฟล์ .profile ที่คุณส่งออกไว้</translation>
    </message>
    <message>
        <source>Enter all 24 words in order</source>
        <translation>ป้อนคำทั้ง 24 คำตามลำดับ</translation>
    </message>
    <message>
        <source>24 words you wrote down</source>
        <translation>คำ 24 คำที่คุณจดไว้</translation>
    </message>
    <message>
        <source>The one you exported, locked with your login and password</source>
        <translation>ข้อความที่คุณส่งออก ล็อกด้วยชื่อผู้ใช้และรหัสผ่านของคุณ</translation>
    </message>
    <message>
        <source>A .profile you exported from the app</source>
        <translation>ไฟล์ .profile ที่ส่งออกจากแอป</translation>
    </message>
    <message>
        <source>%1 of 24 words</source>
        <translation>%1 จาก 24 คำ</translation>
    </message>
    <message>
        <source>Enter HEX</source>
        <translation>ป้อน HEX</translation>
    </message>
    <message>
        <source>Select Profile File for Import</source>
        <translation>เลือกไฟล์โปรไฟล์เพื่อนำเข้า</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>เปลี่ยน</translation>
    </message>
    <message>
        <source>Select File...</source>
        <translation>เลือกไฟล์...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ชื่อผู้ใช้สำหรับเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Restore Profile</source>
        <translation>กู้คืนโปรไฟล์</translation>
    </message>
</context>
<context>
    <name>KeyChainClass</name>
    <message>
        <source>Read key failed: %1</source>
        <translation>อ่านคีย์ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Write key failed: %1</source>
        <translation>เขียนคีย์ไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Delete key failed: %1</source>
        <translation>ลบคีย์ไม่สำเร็จ: %1</translation>
    </message>
</context>
<context>
    <name>LanguageSection</name>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
</context>
<context>
    <name>LicensesSection</name>
    <message>
        <source>Third-party licenses</source>
        <translation>ใบอนุญาตของบุคคลที่สาม</translation>
    </message>
</context>
<context>
    <name>LightChainPage</name>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>พื้นที่จัดเก็บไม่พอ
เปิดใช้ได้เฉพาะโหมดเบา</translation>
    </message>
    <message>
        <source>Changes will take effect after restart</source>
        <translation>การเปลี่ยนแปลงจะมีผลหลังรีสตาร์ต</translation>
    </message>
    <message>
        <source>Light Chain</source>
        <translation>เชนแบบเบา</translation>
    </message>
    <message>
        <source>Available storage</source>
        <translation>พื้นที่จัดเก็บที่ใช้ได้</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>LoadingState</name>
    <message>
        <source>Loading storage...</source>
        <translation>กำลังโหลดพื้นที่จัดเก็บ...</translation>
    </message>
</context>
<context>
    <name>LocalFilterItem</name>
    <message>
        <source>Local ad blocker</source>
        <translation>ตัวบล็อกโฆษณาในเครื่อง</translation>
    </message>
    <message>
        <source>Ad blocking Pro</source>
        <translation>บล็อกโฆษณา Pro</translation>
    </message>
    <message>
        <source>Local filtering is not configured: there are no filter lists to load.</source>
        <translation>ยังไม่ได้ตั้งค่าการกรองในเครื่อง: ไม่มีรายการตัวกรองให้โหลด</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>ในเครื่อง, ตำแหน่งของคุณ</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>ยังไม่ได้ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>LocationPickCard</name>
    <message>
        <source>Select Region for connection</source>
        <translation>เลือกภูมิภาคสำหรับเชื่อมต่อ</translation>
    </message>
    <message>
        <source>locally, your location</source>
        <translation>ในเครื่อง, ตำแหน่งของคุณ</translation>
    </message>
</context>
<context>
    <name>LocationPopup</name>
    <message>
        <source>Select Region for connection</source>
        <translation>เลือกภูมิภาคสำหรับเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Choose a country and we will connect you to its servers</source>
        <translation>เลือกประเทศ แล้วเราจะเชื่อมต่อคุณกับเซิร์ฟเวอร์ของประเทศนั้น</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>ยังไม่มีโหนด VPN ใดเสนอประเทศ</translation>
    </message>
</context>
<context>
    <name>Locations</name>
    <message>
        <source>Select Region for connection</source>
        <translation>เลือกภูมิภาคสำหรับเชื่อมต่อ</translation>
    </message>
    <message>
        <source>No VPN node offers a country yet.</source>
        <translation>ยังไม่มีโหนด VPN ใดเสนอประเทศ</translation>
    </message>
</context>
<context>
    <name>LogExportPage</name>
    <message>
        <source>Export logs</source>
        <translation>ส่งออกบันทึก</translation>
    </message>
    <message>
        <source>Tap a file to share it</source>
        <translation>แตะไฟล์เพื่อแชร์</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>ไม่พบบันทึก</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>ล่าสุด</translation>
    </message>
</context>
<context>
    <name>LogFilterModel</name>
    <message>
        <source>This search takes too long</source>
        <translation>การค้นหานี้ใช้เวลานานเกินไป</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>Older lines were dropped from this view; the log file keeps them.</source>
        <translation>บรรทัดเก่าถูกนำออกจากมุมมองนี้แล้ว แต่ไฟล์บันทึกยังเก็บไว้</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Search logs...</source>
        <translation>ค้นหาบันทึก...</translation>
    </message>
    <message>
        <source>Log: text copied.</source>
        <translation>บันทึก: คัดลอกข้อความแล้ว</translation>
    </message>
    <message>
        <source>Log: function copied.</source>
        <translation>บันทึก: คัดลอกฟังก์ชันแล้ว</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>public</source>
        <translation>สาธารณะ</translation>
    </message>
    <message>
        <source>test</source>
        <translation>ทดสอบ</translation>
    </message>
    <message>
        <source>local</source>
        <translation>ในเครื่อง</translation>
    </message>
    <message>
        <source>Incorrect email or password</source>
        <translation>อีเมลหรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The email or password you entered is incorrect. Please verify your credentials and try again.</source>
        <translation>อีเมลหรือรหัสผ่านที่คุณป้อนไม่ถูกต้อง โปรดตรวจสอบข้อมูลเข้าสู่ระบบแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Profiles not found</source>
        <translation>ไม่พบโปรไฟล์</translation>
    </message>
    <message>
        <source>No matching profiles were found.</source>
        <translation>ไม่พบโปรไฟล์ที่ตรงกัน</translation>
    </message>
    <message>
        <source>Confirm sign-in</source>
        <translation>ยืนยันการลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>อนุญาตให้ลงชื่อเข้าใช้อัตโนมัติในครั้งถัดไปไหม</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Conversion of files in progress…</source>
        <translation>กำลังแปลงไฟล์…</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>If you enable this option, the app will remember your login credentials and sign you in automatically the next time you open it.</source>
        <translation>หากเปิดตัวเลือกนี้ แอปจะจดจำข้อมูลเข้าสู่ระบบของคุณและลงชื่อเข้าใช้ให้อัตโนมัติเมื่อเปิดครั้งถัดไป</translation>
    </message>
    <message>
        <source>Only use this on a private device you trust.</source>
        <translation>ใช้ตัวเลือกนี้เฉพาะบนอุปกรณ์ส่วนตัวที่คุณไว้ใจ</translation>
    </message>
    <message>
        <source>Error Sign-in</source>
        <translation>ลงชื่อเข้าใช้ผิดพลาด</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Biometrics</source>
        <translation>ไบโอเมตริกซ์</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>ใช้ %1</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>ใช้ไบโอเมตริกซ์</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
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
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Bug reports are paused while recovery words or a key are on screen</source>
        <translation>รายงานข้อบกพร่องจะหยุดชั่วคราวขณะที่คำกู้คืนหรือคีย์แสดงอยู่บนหน้าจอ</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการออก</translation>
    </message>
    <message>
        <source>Access to the required permissions was not granted.&lt;br&gt;
            The application cannot continue and will be closed.</source>
        <translation>ไม่ได้รับสิทธิ์ที่จำเป็น&lt;br&gt;
            แอปพลิเคชันทำงานต่อไม่ได้และจะปิดลง</translation>
    </message>
    <message>
        <source>Keep the VPN running</source>
        <translation>ให้ VPN ทำงานต่อไป</translation>
    </message>
    <message>
        <source>Android may stop the VPN in the background to save battery. Allow Mirelk to run without restrictions to keep your connection alive</source>
        <translation>Android อาจหยุด VPN ที่ทำงานเบื้องหลังเพื่อประหยัดแบตเตอรี่ โปรดอนุญาตให้ Mirelk ทำงานโดยไม่มีข้อจำกัดเพื่อรักษาการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>อนุญาต</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>ไม่ต้องถามอีก</translation>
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
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>พื้นที่จัดเก็บ</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>กระเป๋าเงิน</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Mirelk is already running.</source>
        <translation>Mirelk ทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Only one instance of the application is allowed at a time.</source>
        <translation>เปิดแอปพลิเคชันได้ครั้งละหนึ่งอินสแตนซ์เท่านั้น</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>MiningConfirmBox</name>
    <message>
        <source>Mining</source>
        <translation>การขุด</translation>
    </message>
    <message>
        <source>Not enough storage available.
Only Light Mode can be enabled</source>
        <translation>พื้นที่จัดเก็บไม่พอ
เปิดใช้ได้เฉพาะโหมดเบา</translation>
    </message>
    <message>
        <source>This will download the full chain. Are you ready to start mining?</source>
        <translation>จะดาวน์โหลดเชนทั้งหมด พร้อมเริ่มขุดหรือยัง</translation>
    </message>
    <message>
        <source>This will delete the downloaded chain data. Are you sure you want to stop mining?</source>
        <translation>จะลบข้อมูลเชนที่ดาวน์โหลดไว้ แน่ใจหรือไม่ว่าต้องการหยุดขุด</translation>
    </message>
    <message>
        <source>Full chain download started</source>
        <translation>เริ่มดาวน์โหลดเชนทั้งหมดแล้ว</translation>
    </message>
    <message>
        <source>Mining stopped</source>
        <translation>หยุดขุดแล้ว</translation>
    </message>
</context>
<context>
    <name>MiningInformPanel</name>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>กำลังสร้างตัวควบคุมสำหรับ Veltrine...</translation>
    </message>
    <message>
        <source>Network Active</source>
        <translation>เครือข่ายทำงานอยู่</translation>
    </message>
    <message>
        <source>Connecting to network...</source>
        <translation>กำลังเชื่อมต่อเครือข่าย...</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>เครือข่าย </translation>
    </message>
    <message>
        <source>active</source>
        <translation>ทำงาน</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>ไม่ทำงาน</translation>
    </message>
</context>
<context>
    <name>MyWallets</name>
    <message>
        <source>My wallets</source>
        <translation>กระเป๋าเงินของฉัน</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>มูลค่าสุทธิ</translation>
    </message>
    <message>
        <source>Add new wallet</source>
        <translation>เพิ่มกระเป๋าเงินใหม่</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>ไม่มีชื่อ</translation>
    </message>
</context>
<context>
    <name>NetworkWaitNote</name>
    <message>
        <source>No peer yet. To join a network, start Mirelk with a node&apos;s address:</source>
        <translation>ยังไม่มีเพียร์ หากต้องการเข้าร่วมเครือข่าย ให้เริ่ม Mirelk พร้อมที่อยู่ของโหนด:</translation>
    </message>
    <message>
        <source>Synchronising with the network…</source>
        <translation>กำลังซิงค์กับเครือข่าย…</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>Deposited</source>
        <translation>ฝากแล้ว</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>ถอน</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>รางวัลการขุด</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>You don&apos;t have any notifications</source>
        <translation>คุณไม่มีการแจ้งเตือน</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>รายละเอียด</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>คัดลอกที่อยู่ไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>Deposit Wallet</source>
        <translation>กระเป๋าเงินสำหรับฝาก</translation>
    </message>
    <message>
        <source>Spot Wallet</source>
        <translation>กระเป๋าเงินสปอต</translation>
    </message>
</context>
<context>
    <name>NotificationToolTip</name>
    <message>
        <source>VPN connection failed</source>
        <translation>การเชื่อมต่อ VPN ล้มเหลว</translation>
    </message>
    <message>
        <source>Stealth mode has been </source>
        <translation>โหมดซ่อนตัวถูก</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>เปิดแล้ว</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>ปิดแล้ว</translation>
    </message>
</context>
<context>
    <name>OnboardingInformPanel</name>
    <message>
        <source>Tap to connect&lt;br&gt;securely to the VPN</source>
        <translation>แตะเพื่อเชื่อมต่อ&lt;br&gt;VPN อย่างปลอดภัย</translation>
    </message>
    <message>
        <source>Protect your data in one click</source>
        <translation>ปกป้องข้อมูลของคุณในคลิกเดียว</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>สถานะการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Check if you&apos;re securely connected or&lt;br&gt;not. Stay aware of your VPN protection</source>
        <translation>ตรวจสอบว่าคุณเชื่อมต่ออย่างปลอดภัย&lt;br&gt;หรือไม่ และติดตามการป้องกัน VPN ของคุณ</translation>
    </message>
    <message>
        <source>Location Select&lt;br&gt;&amp; Connection Info</source>
        <translation>เลือกตำแหน่ง&lt;br&gt;และข้อมูลการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>To proceed, please select a location from the list of available options</source>
        <translation>หากต้องการดำเนินการต่อ โปรดเลือกตำแหน่งจากรายการตัวเลือกที่มี</translation>
    </message>
    <message>
        <source>Wallet Access</source>
        <translation>การเข้าถึงกระเป๋าเงิน</translation>
    </message>
    <message>
        <source>Track your balance and earnings.&lt;br&gt;Everything you&apos;ve mined in one place</source>
        <translation>ติดตามยอดเงินและรายได้ของคุณ&lt;br&gt;ทุกอย่างที่ขุดได้อยู่ในที่เดียว</translation>
    </message>
    <message>
        <source>Notifications &amp; Settings</source>
        <translation>การแจ้งเตือนและการตั้งค่า</translation>
    </message>
    <message>
        <source>Manage alerts and preferences here.&lt;br&gt;Set it once, enjoy forever.</source>
        <translation>จัดการการแจ้งเตือนและค่ากำหนดที่นี่&lt;br&gt;ตั้งครั้งเดียว ใช้ได้ตลอด</translation>
    </message>
    <message>
        <source>Your remaining storage space&lt;br&gt;is shown here</source>
        <translation>พื้นที่จัดเก็บที่เหลือ&lt;br&gt;แสดงอยู่ที่นี่</translation>
    </message>
    <message>
        <source>Search for files by name</source>
        <translation>ค้นหาไฟล์ตามชื่อ</translation>
    </message>
    <message>
        <source>Tap and hold to view options</source>
        <translation>แตะค้างไว้เพื่อดูตัวเลือก</translation>
    </message>
    <message>
        <source>Your estimated balance</source>
        <translation>ยอดเงินโดยประมาณของคุณ</translation>
    </message>
    <message>
        <source>The value of crypto assets&lt;br&gt;changes dynamically</source>
        <translation>มูลค่าของสินทรัพย์คริปโต&lt;br&gt;เปลี่ยนแปลงตลอดเวลา</translation>
    </message>
    <message>
        <source>Your recent transactions&lt;br&gt;appear here</source>
        <translation>ธุรกรรมล่าสุดของคุณ&lt;br&gt;จะแสดงที่นี่</translation>
    </message>
    <message>
        <source>Tap to create another wallet&lt;br&gt;&lt;br&gt;</source>
        <translation>แตะเพื่อสร้างกระเป๋าเงินอีกใบ&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>KELT Balances, Change active&lt;br&gt;wallet</source>
        <translation>ยอด KELT, เปลี่ยนกระเป๋าเงิน&lt;br&gt;ที่ใช้งาน</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>ขั้นตอน </translation>
    </message>
    <message>
        <source> of </source>
        <translation> จาก </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>PeerConnectionsPage</name>
    <message>
        <source>No connection data</source>
        <translation>ไม่มีข้อมูลการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>การเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>first:</source>
        <translation>แรก:</translation>
    </message>
    <message>
        <source>Autoupdate</source>
        <translation>อัปเดตอัตโนมัติ</translation>
    </message>
    <message>
        <source>Update connections</source>
        <translation>อัปเดตการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>No connections available</source>
        <translation>ไม่มีการเชื่อมต่อที่ใช้ได้</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Only Latin letters are allowed</source>
        <translation>ใช้ได้เฉพาะอักษรละติน</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>Gallery</source>
        <translation>แกลเลอรี</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Continue as</source>
        <translation>ดำเนินการต่อในฐานะ</translation>
    </message>
    <message>
        <source>Several profiles share these credentials. Pick the one to sign in with.</source>
        <translation>มีหลายโปรไฟล์ที่ใช้ข้อมูลเข้าสู่ระบบนี้ร่วมกัน เลือกโปรไฟล์ที่จะลงชื่อเข้าใช้</translation>
    </message>
</context>
<context>
    <name>QrFullscreen</name>
    <message>
        <source>Tap anywhere to close</source>
        <translation>แตะที่ใดก็ได้เพื่อปิด</translation>
    </message>
    <message>
        <source>Press Esc to close</source>
        <translation>กด Esc เพื่อปิด</translation>
    </message>
</context>
<context>
    <name>QrShareCard</name>
    <message>
        <source>Deposit KELT to Ostrel Wallet</source>
        <translation>ฝาก KELT เข้ากระเป๋าเงิน Ostrel</translation>
    </message>
</context>
<context>
    <name>QualitySignal</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 มิลลิวินาที</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Wait — the VPN only runs while the app is open. Quit and your privacy goes too?</source>
        <translation>เดี๋ยวก่อน — VPN ทำงานเฉพาะตอนที่แอปเปิดอยู่ ออกแล้วความเป็นส่วนตัวจะหายไปด้วย ยืนยันไหม</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>RegistrationNotice</name>
    <message>
        <source>By creating an account,
you acknowledge that</source>
        <translation>เมื่อสร้างบัญชี
คุณยอมรับว่า</translation>
    </message>
    <message>
        <source>You are solely responsible for maintaining&lt;br&gt;the security of your login credentials.&lt;br&gt;&lt;br&gt;</source>
        <translation>คุณรับผิดชอบแต่เพียงผู้เดียว&lt;br&gt;ต่อความปลอดภัยของข้อมูลเข้าสู่ระบบ&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The company cannot recover access to&lt;br&gt;your account if these credentials are lost.&lt;br&gt;&lt;br&gt;</source>
        <translation>บริษัทไม่สามารถกู้คืนการเข้าถึง&lt;br&gt;บัญชีของคุณได้หากข้อมูลเหล่านี้สูญหาย&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>All actions performed using your account&lt;br&gt;will be attributed to you.</source>
        <translation>การกระทำทั้งหมดที่ทำผ่านบัญชีของคุณ&lt;br&gt;จะถือว่าเป็นของคุณ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>RegistrationScreen</name>
    <message>
        <source>Recovery Phrase copied</source>
        <translation>คัดลอกวลีกู้คืนแล้ว</translation>
    </message>
    <message>
        <source>HEX copied</source>
        <translation>คัดลอก HEX แล้ว</translation>
    </message>
    <message>
        <source>Your Recovery Phrase</source>
        <translation>วลีกู้คืนของคุณ</translation>
    </message>
    <message>
        <source>This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.</source>
        <translation>นี่คือวลีกู้คืน 24 คำเฉพาะของคุณ เป็นวิธีเดียวที่จะกู้คืนการเข้าถึงโปรไฟล์ จดไว้และเก็บในที่ปลอดภัย — ควรเก็บแบบออฟไลน์และพ้นสายตาผู้อื่น</translation>
    </message>
    <message>
        <source>Recovery Phrase</source>
        <translation>วลีกู้คืน</translation>
    </message>
    <message>
        <source>Hex Phrase (encrypted by login and password)</source>
        <translation>วลี HEX (เข้ารหัสด้วยชื่อผู้ใช้และรหัสผ่าน)</translation>
    </message>
    <message>
        <source>I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds</source>
        <translation>ฉันเข้าใจว่าหากทำวลีกู้คืนหาย ฉันจะสูญเสียสิทธิ์เข้าถึงโปรไฟล์และเงินทุนอย่างถาวร</translation>
    </message>
    <message>
        <source>I understand that I must never share my recovery phrase with anyone</source>
        <translation>ฉันเข้าใจว่าห้ามแชร์วลีกู้คืนกับใครเด็ดขาด</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>RemoveFileBox</name>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบไฟล์นี้</translation>
    </message>
</context>
<context>
    <name>RenameWalletDialog</name>
    <message>
        <source>Enter a wallet name</source>
        <translation>ป้อนชื่อกระเป๋าเงิน</translation>
    </message>
    <message>
        <source>The wallet name must be shorter</source>
        <translation>ชื่อกระเป๋าเงินต้องสั้นกว่านี้</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>เปลี่ยนชื่อกระเป๋าเงิน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
</context>
<context>
    <name>ScanQr</name>
    <message>
        <source>Back to My wallet</source>
        <translation>กลับไปที่กระเป๋าเงินของฉัน</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>กำลังรอสิทธิ์เข้าถึงกล้อง…</translation>
    </message>
    <message>
        <source>No camera found on this device.</source>
        <translation>ไม่พบกล้องในอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Camera access is denied. Allow it in system settings to scan a code.</source>
        <translation>การเข้าถึงกล้องถูกปฏิเสธ โปรดอนุญาตในการตั้งค่าระบบเพื่อสแกนโค้ด</translation>
    </message>
    <message>
        <source>Point the camera at a payment QR code</source>
        <translation>เล็งกล้องไปที่คิวอาร์โค้ดสำหรับชำระเงิน</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditor</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>SelectRootWindow</name>
    <message>
        <source>Choose Mirelk data folder</source>
        <translation>เลือกโฟลเดอร์ข้อมูล Mirelk</translation>
    </message>
    <message>
        <source>Enter a full folder path, for example %1</source>
        <translation>ป้อนเส้นทางโฟลเดอร์แบบเต็ม เช่น %1</translation>
    </message>
    <message>
        <source>Choose a folder for Mirelk data</source>
        <translation>เลือกโฟลเดอร์สำหรับข้อมูล Mirelk</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>ใช้โฟลเดอร์นี้</translation>
    </message>
    <message>
        <source>Please select folder for Tarvel data</source>
        <translation>โปรดเลือกโฟลเดอร์สำหรับข้อมูล Tarvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
</context>
<context>
    <name>SessionStats</name>
    <message>
        <source>Received</source>
        <translation>รับแล้ว</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>ส่งแล้ว</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>You have less than 2 GB of free storage remaining.&lt;br&gt;To receive full rewards, more storage is required.&lt;br&gt;Otherwise, the app will switch to Light Chain Mode.</source>
        <translation>พื้นที่จัดเก็บว่างเหลือไม่ถึง 2 GB&lt;br&gt;หากต้องการรับรางวัลเต็มจำนวน ต้องมีพื้นที่มากกว่านี้&lt;br&gt;มิฉะนั้นแอปจะเปลี่ยนไปใช้โหมดเชนแบบเบา</translation>
    </message>
    <message>
        <source>Do not display this message again</source>
        <translation>ไม่ต้องแสดงข้อความนี้อีก</translation>
    </message>
    <message>
        <source>Translation not available</source>
        <translation>ไม่มีคำแปล</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>เปลี่ยนภาษาแล้ว</translation>
    </message>
    <message>
        <source>Confirm export</source>
        <translation>ยืนยันการส่งออก</translation>
    </message>
    <message>
        <source>Confirm disabling biometrics</source>
        <translation>ยืนยันการปิดไบโอเมตริกซ์</translation>
    </message>
    <message>
        <source>Biometric authentication failed. Setting was not changed</source>
        <translation>การยืนยันตัวตนด้วยไบโอเมตริกซ์ล้มเหลว การตั้งค่าไม่เปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>This removes the keys from this device only. The profile itself stays. Enter your login and password to confirm.</source>
        <translation>การดำเนินการนี้จะลบคีย์ออกจากอุปกรณ์นี้เท่านั้น โปรไฟล์ยังคงอยู่ ป้อนชื่อผู้ใช้และรหัสผ่านเพื่อยืนยัน</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Could not delete the profile</source>
        <translation>ลบโปรไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการออกจากระบบ</translation>
    </message>
    <message>
        <source>This removes every profile on this device and all user data, then closes the app. Profiles that were not exported cannot be recovered.</source>
        <translation>การดำเนินการนี้จะลบทุกโปรไฟล์บนอุปกรณ์นี้และข้อมูลผู้ใช้ทั้งหมด แล้วปิดแอป โปรไฟล์ที่ยังไม่ได้ส่งออกจะกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>แอปที่ใช้ VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>เว็บที่ไม่ผ่าน VPN</translation>
    </message>
</context>
<context>
    <name>SettingsMainList</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <source>Export, username, credentials</source>
        <translation>ส่งออก ชื่อผู้ใช้ ข้อมูลเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Multi-hop, DNS, content filters</source>
        <translation>มัลติฮอป DNS ตัวกรองเนื้อหา</translation>
    </message>
    <message>
        <source>Unlock the app without typing your password</source>
        <translation>ปลดล็อกแอปโดยไม่ต้องพิมพ์รหัสผ่าน</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>ภาษาของอินเทอร์เฟซ</translation>
    </message>
    <message>
        <source>Show tutorial</source>
        <translation>แสดงบทแนะนำ</translation>
    </message>
    <message>
        <source>Walk through the app again</source>
        <translation>ดูแนะนำการใช้แอปอีกครั้ง</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Version, licenses, links</source>
        <translation>เวอร์ชัน ใบอนุญาต ลิงก์</translation>
    </message>
    <message>
        <source>Dev Menu</source>
        <translation>เมนูนักพัฒนา</translation>
    </message>
    <message>
        <source>Tools for testing</source>
        <translation>เครื่องมือสำหรับทดสอบ</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>โฟลเดอร์ข้อมูล</translation>
    </message>
    <message>
        <source>Where the profile is stored</source>
        <translation>ที่จัดเก็บโปรไฟล์</translation>
    </message>
    <message>
        <source>Data folder changed. Restart Mirelk to apply. Existing data is not moved.</source>
        <translation>เปลี่ยนโฟลเดอร์ข้อมูลแล้ว รีสตาร์ต Mirelk เพื่อใช้งาน ข้อมูลเดิมจะไม่ถูกย้าย</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message>
        <source>Moved to Account</source>
        <translation>ย้ายไปที่บัญชีแล้ว</translation>
    </message>
</context>
<context>
    <name>SignInCard</name>
    <message>
        <source>Sign-in options</source>
        <translation>ตัวเลือกการลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>ยินดีต้อนรับกลับมา</translation>
    </message>
    <message>
        <source>Create your profile</source>
        <translation>สร้างโปรไฟล์ของคุณ</translation>
    </message>
    <message>
        <source>How this device should treat your session</source>
        <translation>อุปกรณ์นี้ควรจัดการเซสชันของคุณอย่างไร</translation>
    </message>
    <message>
        <source>Let’s get you in Mirelk</source>
        <translation>มาเข้าสู่ Mirelk กัน</translation>
    </message>
    <message>
        <source>Enter your details to begin</source>
        <translation>ป้อนข้อมูลของคุณเพื่อเริ่มต้น</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ชื่อผู้ใช้สำหรับเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message>
        <source>First node</source>
        <translation>โหนดแรก</translation>
    </message>
    <message>
        <source>Server IP: </source>
        <translation>IP เซิร์ฟเวอร์: </translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>I understand and accept my responsibility for account security</source>
        <translation>ฉันเข้าใจและยอมรับความรับผิดชอบต่อความปลอดภัยของบัญชี</translation>
    </message>
    <message>
        <source>Allow automatic sign-in on next use?</source>
        <translation>อนุญาตให้ลงชื่อเข้าใช้อัตโนมัติในครั้งถัดไปไหม</translation>
    </message>
    <message>
        <source>Use only on a device you trust</source>
        <translation>ใช้เฉพาะบนอุปกรณ์ที่คุณไว้ใจ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>ลงทะเบียน</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Back to sign in?</source>
        <translation>กลับไปที่การลงชื่อเข้าใช้ไหม</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>มีบัญชีอยู่แล้วใช่ไหม</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>ยังไม่มีบัญชีใช่ไหม</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>สร้างบัญชี</translation>
    </message>
    <message>
        <source>Need another profile?</source>
        <translation>ต้องการโปรไฟล์อื่นไหม</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>นำเข้า</translation>
    </message>
</context>
<context>
    <name>SignInFeatures</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>เริ่มสำรวจ
ความเป็นส่วนตัวที่แท้จริง</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>VPN แบบเดิมต้องให้คุณไว้ใจ เราทำให้ไม่ต้องไว้ใจใคร — ไม่มีบันทึก ไม่มีเซิร์ฟเวอร์กลาง ผู้ใช้ทุกคนคือโหนด</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>กระจายศูนย์และไม่ระบุตัวตนอย่างแท้จริง</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>ไม่มีบันทึก ไม่มีเซิร์ฟเวอร์กลาง</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>ท่องเว็บอย่างอิสระ ไม่มีข้อจำกัดในพื้นที่</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>เข้าถึงทุกเว็บไซต์ได้จากทุกที่</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>ความเป็นส่วนตัวครบในที่เดียว</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN พื้นที่จัดเก็บที่ปลอดภัย และการส่งข้อความส่วนตัว</translation>
    </message>
</context>
<context>
    <name>StatusCreateWallet</name>
    <message>
        <source>New wallet created successfully</source>
        <translation>สร้างกระเป๋าเงินใหม่เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>StorageHeader</name>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Folders </source>
        <translation>โฟลเดอร์ </translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>ไฟล์ล่าสุด</translation>
    </message>
</context>
<context>
    <name>StorageHint</name>
    <message>
        <source>Hey, learn the benefits of secured storage!</source>
        <translation>เฮ้ มาเรียนรู้ข้อดีของพื้นที่จัดเก็บที่ปลอดภัยกัน!</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>Hey! Here you can safely store your personal files.</source>
        <translation>สวัสดี! คุณเก็บไฟล์ส่วนตัวไว้ที่นี่ได้อย่างปลอดภัย</translation>
    </message>
    <message>
        <source>This is decentralized storage — more secure than cloud storage or a regular hard drive.</source>
        <translation>นี่คือพื้นที่จัดเก็บแบบกระจายศูนย์ — ปลอดภัยกว่าคลาวด์หรือฮาร์ดดิสก์ทั่วไป</translation>
    </message>
    <message>
        <source>When you upload a file, it&apos;s split into pieces.</source>
        <translation>เมื่อคุณอัปโหลดไฟล์ ไฟล์จะถูกแบ่งออกเป็นหลายส่วน</translation>
    </message>
    <message>
        <source>Each piece is encrypted and sent to different nodes across the network.</source>
        <translation>แต่ละส่วนจะถูกเข้ารหัสและส่งไปยังโหนดต่าง ๆ ในเครือข่าย</translation>
    </message>
    <message>
        <source>When you need the file, it&apos;s reassembled from those encrypted fragments.</source>
        <translation>เมื่อต้องการใช้ ไฟล์จะถูกประกอบกลับจากชิ้นส่วนที่เข้ารหัสเหล่านั้น</translation>
    </message>
    <message>
        <source>No one has access to it except you. The file is never stored in one place or fully kept on your device.</source>
        <translation>ไม่มีใครเข้าถึงได้นอกจากคุณ ไฟล์ไม่เคยถูกเก็บไว้ในที่เดียวหรือเก็บทั้งไฟล์ไว้บนอุปกรณ์ของคุณ</translation>
    </message>
    <message>
        <source>No one but you knows what you store.</source>
        <translation>ไม่มีใครรู้ว่าคุณเก็บอะไรไว้นอกจากคุณ</translation>
    </message>
    <message>
        <source>Even we can&apos;t see the contents. Everything is encrypted directly on your device.</source>
        <translation>แม้แต่เราก็มองไม่เห็นเนื้อหา ทุกอย่างถูกเข้ารหัสบนอุปกรณ์ของคุณโดยตรง</translation>
    </message>
    <message>
        <source>You can upload files and create folders without worrying about data security.</source>
        <translation>คุณอัปโหลดไฟล์และสร้างโฟลเดอร์ได้โดยไม่ต้องกังวลเรื่องความปลอดภัยของข้อมูล</translation>
    </message>
    <message>
        <source>It&apos;s convenient for storing documents, media files, or any sensitive information.</source>
        <translation>เหมาะสำหรับเก็บเอกสาร ไฟล์มีเดีย หรือข้อมูลสำคัญใด ๆ</translation>
    </message>
    <message>
        <source>Just tap &quot;Add file&quot; or &quot;Create folder&quot; and upload what you need.</source>
        <translation>เพียงแตะ &quot;เพิ่มไฟล์&quot; หรือ &quot;สร้างโฟลเดอร์&quot; แล้วอัปโหลดสิ่งที่ต้องการ</translation>
    </message>
    <message>
        <source>Hey there! Find out why Mirelk is better than a regular VPN.</source>
        <translation>สวัสดี! มาดูกันว่าทำไม Mirelk จึงดีกว่า VPN ทั่วไป</translation>
    </message>
    <message>
        <source>With a regular VPN, your traffic is visible to the company that owns the service.</source>
        <translation>เมื่อใช้ VPN ทั่วไป บริษัทเจ้าของบริการจะมองเห็นทราฟฟิกของคุณ</translation>
    </message>
    <message>
        <source>They have the ability to track or store your data.</source>
        <translation>บริษัทเหล่านั้นสามารถติดตามหรือเก็บข้อมูลของคุณได้</translation>
    </message>
    <message>
        <source>Mirelk has no central servers.</source>
        <translation>Mirelk ไม่มีเซิร์ฟเวอร์กลาง</translation>
    </message>
    <message>
        <source>The network is built from other users&apos; devices.</source>
        <translation>เครือข่ายประกอบขึ้นจากอุปกรณ์ของผู้ใช้คนอื่น ๆ</translation>
    </message>
    <message>
        <source>Your traffic is encrypted, split into pieces, and routed through different devices.</source>
        <translation>ทราฟฟิกของคุณถูกเข้ารหัส แบ่งเป็นส่วน และส่งผ่านอุปกรณ์ต่าง ๆ</translation>
    </message>
    <message>
        <source>So no one can see where you go or link that activity back to you.</source>
        <translation>ดังนั้นจึงไม่มีใครเห็นว่าคุณไปที่ไหน หรือเชื่อมโยงกิจกรรมนั้นกับคุณได้</translation>
    </message>
    <message>
        <source>On top of that, with Mirelk, it&apos;s technically impossible to route illegal traffic through your connection.</source>
        <translation>นอกจากนี้ ด้วย Mirelk การส่งทราฟฟิกผิดกฎหมายผ่านการเชื่อมต่อของคุณเป็นไปไม่ได้ในทางเทคนิค</translation>
    </message>
    <message>
        <source>With regular VPNs, especially free ones, your connection can be used without your knowledge for someone else&apos;s purposes.</source>
        <translation>กับ VPN ทั่วไป โดยเฉพาะแบบฟรี การเชื่อมต่อของคุณอาจถูกนำไปใช้เพื่อจุดประสงค์ของผู้อื่นโดยที่คุณไม่รู้</translation>
    </message>
    <message>
        <source>Enjoy using it, don&apos;t forget to turn on technical notifications, and we&apos;ll stay in touch.</source>
        <translation>ขอให้สนุกกับการใช้งาน อย่าลืมเปิดการแจ้งเตือนทางเทคนิค แล้วเราจะติดต่อกันต่อไป</translation>
    </message>
    <message>
        <source>Hey there! This is your decentralized crypto wallet, not linked to any personal data.</source>
        <translation>สวัสดี! นี่คือกระเป๋าเงินคริปโตแบบกระจายศูนย์ของคุณ ซึ่งไม่ผูกกับข้อมูลส่วนตัวใด ๆ</translation>
    </message>
    <message>
        <source>That&apos;s what makes it secure.</source>
        <translation>นั่นแหละที่ทำให้มันปลอดภัย</translation>
    </message>
    <message>
        <source>If you use cryptocurrency, you can confidently rely on this solution.</source>
        <translation>หากคุณใช้คริปโตเคอร์เรนซี คุณวางใจโซลูชันนี้ได้อย่างมั่นใจ</translation>
    </message>
    <message>
        <source>It&apos;s even more secure than a typical decentralized wallet.</source>
        <translation>ปลอดภัยยิ่งกว่ากระเป๋าเงินแบบกระจายศูนย์ทั่วไปเสียอีก</translation>
    </message>
    <message>
        <source>Our wallet runs on DFS and the Ostrel network.</source>
        <translation>กระเป๋าเงินของเราทำงานบน DFS และเครือข่าย Ostrel</translation>
    </message>
    <message>
        <source>So your IP address, location, and other personal data are not tied to your transactions.</source>
        <translation>ดังนั้นที่อยู่ IP ตำแหน่ง และข้อมูลส่วนตัวอื่น ๆ ของคุณจึงไม่ผูกกับธุรกรรม</translation>
    </message>
    <message>
        <source>Here, you can store, receive, and send KELT tokens and other cryptocurrencies.</source>
        <translation>ที่นี่คุณเก็บ รับ และส่งโทเค็น KELT รวมถึงคริปโตเคอร์เรนซีอื่น ๆ ได้</translation>
    </message>
    <message>
        <source>Hey there! If you want to earn, you can run a node and help support the Ostrel network.</source>
        <translation>สวัสดี! หากต้องการสร้างรายได้ คุณสามารถรันโหนดเพื่อช่วยสนับสนุนเครือข่าย Ostrel</translation>
    </message>
    <message>
        <source>A portion of network traffic will pass through your device.</source>
        <translation>ทราฟฟิกบางส่วนของเครือข่ายจะผ่านอุปกรณ์ของคุณ</translation>
    </message>
    <message>
        <source>You&apos;ll receive rewards in KELT tokens for it.</source>
        <translation>คุณจะได้รับรางวัลเป็นโทเค็น KELT ตอบแทน</translation>
    </message>
    <message>
        <source>It&apos;s similar to Bitcoin mining, but without complex calculations or special hardware.</source>
        <translation>คล้ายการขุดบิตคอยน์ แต่ไม่ต้องคำนวณซับซ้อนหรือใช้ฮาร์ดแวร์พิเศษ</translation>
    </message>
    <message>
        <source>You simply share your resources, helping the network run faster and grow.</source>
        <translation>คุณเพียงแบ่งปันทรัพยากร และช่วยให้เครือข่ายทำงานเร็วขึ้นและเติบโต</translation>
    </message>
    <message>
        <source>If you want to learn more about how the nodes work and how much you can earn, you can find all the details in our blog.</source>
        <translation>หากอยากรู้เพิ่มเติมว่าโหนดทำงานอย่างไรและคุณจะได้เท่าไร ดูรายละเอียดทั้งหมดได้ในบล็อกของเรา</translation>
    </message>
</context>
<context>
    <name>SyncBlockchainLoader</name>
    <message>
        <source>Preparing Veltrine...</source>
        <translation>กำลังเตรียม Veltrine...</translation>
    </message>
    <message>
        <source>Downloading Veltrine...</source>
        <translation>กำลังดาวน์โหลด Veltrine...</translation>
    </message>
    <message>
        <source>Receiving data from the network...</source>
        <translation>กำลังรับข้อมูลจากเครือข่าย...</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>กำลังรอการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>(%1 / %2 </source>
        <translation>(%1 / %2 </translation>
    </message>
    <message>
        <source>sections</source>
        <translation>ส่วน</translation>
    </message>
    <message>
        <source>Checking the integrity of Veltrine...</source>
        <translation>กำลังตรวจสอบความสมบูรณ์ของ Veltrine...</translation>
    </message>
    <message>
        <source>Generating controls for Veltrine...</source>
        <translation>กำลังสร้างตัวควบคุมสำหรับ Veltrine...</translation>
    </message>
    <message>
        <source>Downloading actors...</source>
        <translation>กำลังดาวน์โหลดแอกเตอร์...</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>กำลังเสร็จสิ้น...</translation>
    </message>
    <message>
        <source>actors</source>
        <translation>แอกเตอร์</translation>
    </message>
</context>
<context>
    <name>TarvelButton</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>TarvelController</name>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; to open the website.</source>
        <translation>&lt;br&gt;&lt;br&gt;คลิก &lt;b&gt;ตกลง&lt;/b&gt; เพื่อเปิดเว็บไซต์</translation>
    </message>
    <message>
        <source>&lt;b&gt;Update Required&lt;/b&gt;</source>
        <translation>&lt;b&gt;ต้องอัปเดต&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the latest version from </source>
        <translation>โปรดดาวน์โหลดเวอร์ชันล่าสุดจาก </translation>
    </message>
    <message>
        <source>&lt;b&gt;Version Mismatch&lt;/b&gt;</source>
        <translation>&lt;b&gt;เวอร์ชันไม่ตรงกัน&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your node version is newer than the other node supports. Please wait for the node to be updated or use an older client version from </source>
        <translation>เวอร์ชันโหนดของคุณใหม่กว่าที่โหนดอีกฝั่งรองรับ โปรดรอให้โหนดอัปเดต หรือใช้ไคลเอนต์เวอร์ชันเก่ากว่าจาก </translation>
    </message>
    <message>
        <source>&lt;b&gt;Network incompatibility&lt;/b&gt;</source>
        <translation>&lt;b&gt;เครือข่ายเข้ากันไม่ได้&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please download the updated client from </source>
        <translation>โปรดดาวน์โหลดไคลเอนต์ที่อัปเดตแล้วจาก </translation>
    </message>
    <message>
        <source>Wallet address is empty.</source>
        <translation>ที่อยู่กระเป๋าเงินว่างเปล่า</translation>
    </message>
    <message>
        <source>Coin name error.</source>
        <translation>ชื่อเหรียญผิดพลาด</translation>
    </message>
    <message>
        <source>Amount empty.</source>
        <translation>จำนวนว่างเปล่า</translation>
    </message>
    <message>
        <source>Wallet address is not valid.</source>
        <translation>ที่อยู่กระเป๋าเงินไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>User %1 not found.
Ensure that the username is correct and try again.</source>
        <translation>ไม่พบผู้ใช้ %1
โปรดตรวจสอบว่าชื่อผู้ใช้ถูกต้องแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>No wallet</source>
        <translation>ไม่มีกระเป๋าเงิน</translation>
    </message>
    <message>
        <source>Import data is empty</source>
        <translation>ข้อมูลนำเข้าว่างเปล่า</translation>
    </message>
    <message>
        <source>Login and password is empty.</source>
        <translation>ชื่อผู้ใช้และรหัสผ่านว่างเปล่า</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please try again.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านที่คุณป้อนไม่ถูกต้อง โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Json data is empty</source>
        <translation>ข้อมูล JSON ว่างเปล่า</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>นำเข้าผิดพลาด</translation>
    </message>
    <message>
        <source>Import operation failed: file access</source>
        <translation>นำเข้าล้มเหลว: การเข้าถึงไฟล์</translation>
    </message>
    <message>
        <source>Import operation failed: file content</source>
        <translation>นำเข้าล้มเหลว: เนื้อหาไฟล์</translation>
    </message>
    <message>
        <source>Import operation failed: base64</source>
        <translation>นำเข้าล้มเหลว: base64</translation>
    </message>
    <message>
        <source>Profile successfully imported!</source>
        <translation>นำเข้าโปรไฟล์สำเร็จ!</translation>
    </message>
    <message>
        <source>Export operation failed: </source>
        <translation>ส่งออกล้มเหลว: </translation>
    </message>
    <message>
        <source>Export operation failed: file path</source>
        <translation>ส่งออกล้มเหลว: เส้นทางไฟล์</translation>
    </message>
    <message>
        <source>Export operation failed: file access</source>
        <translation>ส่งออกล้มเหลว: การเข้าถึงไฟล์</translation>
    </message>
    <message>
        <source>Export operation failed: file write</source>
        <translation>ส่งออกล้มเหลว: การเขียนไฟล์</translation>
    </message>
    <message>
        <source>Profile successfully saved to file!</source>
        <translation>บันทึกโปรไฟล์ลงไฟล์สำเร็จ!</translation>
    </message>
    <message>
        <source>No filters selected</source>
        <translation>ไม่ได้เลือกตัวกรอง</translation>
    </message>
    <message>
        <source>Downloading… %1 of %2 lists on disk</source>
        <translation>กำลังดาวน์โหลด… %1 จาก %2 รายการอยู่บนดิสก์</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>No logs found</source>
        <translation>ไม่พบบันทึก</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>พื้นที่ว่างไม่พอ</translation>
    </message>
</context>
<context>
    <name>TarvelFileChooser</name>
    <message>
        <source>Choose</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>เปิดไฟล์หลายไฟล์</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>โฟลเดอร์นี้ว่างเปล่า</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
</context>
<context>
    <name>TarvelIconButton</name>
    <message>
        <source>NEW</source>
        <translation>ใหม่</translation>
    </message>
</context>
<context>
    <name>TarvelMessageBox</name>
    <message>
        <source>Login</source>
        <translation>ชื่อผู้ใช้สำหรับเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>TarvelOkMessageBox</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>TarvelTextField</name>
    <message>
        <source>Max</source>
        <translation>สูงสุด</translation>
    </message>
</context>
<context>
    <name>TarvelTutorialToolTip</name>
    <message>
        <source>Tap here</source>
        <translation>แตะที่นี่</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>คลิกที่นี่</translation>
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
        <translation>20 พ.ค. 14:44</translation>
    </message>
</context>
<context>
    <name>TourWalletsChip</name>
    <message>
        <source>Wallets</source>
        <translation>กระเป๋าเงิน</translation>
    </message>
</context>
<context>
    <name>TrackerDialog</name>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>รายงานหนึ่งฉบับมีรูปภาพได้สูงสุด %1 รูป</translation>
    </message>
    <message>
        <source>Bug report sent! #</source>
        <translation>ส่งรายงานข้อบกพร่องแล้ว! #</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>ข้อผิดพลาด: </translation>
    </message>
    <message>
        <source>Error: the edited image could not be saved</source>
        <translation>ข้อผิดพลาด: บันทึกรูปภาพที่แก้ไขไม่ได้</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Enter your Tracker API token to send bug reports.</source>
        <translation>ป้อนโทเค็น API ของ Tracker เพื่อส่งรายงานข้อบกพร่อง</translation>
    </message>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>ยังไม่ได้ตั้งค่าระบบติดตามข้อบกพร่อง</translation>
    </message>
    <message>
        <source>Get your token at</source>
        <translation>รับโทเค็นได้ที่</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>โทเค็น</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>รายงานข้อบกพร่อง</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>หัวข้อ</translation>
    </message>
    <message>
        <source>Description (optional)</source>
        <translation>คำอธิบาย (ไม่บังคับ)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
</context>
<context>
    <name>TrackerHelper</name>
    <message>
        <source>Bug tracker is not configured</source>
        <translation>ยังไม่ได้ตั้งค่าระบบติดตามข้อบกพร่อง</translation>
    </message>
    <message>
        <source>A report holds at most %1 images</source>
        <translation>รายงานหนึ่งฉบับมีรูปภาพได้สูงสุด %1 รูป</translation>
    </message>
    <message>
        <source>An image is larger than %1 MiB</source>
        <translation>มีรูปภาพที่ใหญ่กว่า %1 MiB</translation>
    </message>
    <message>
        <source>Unexpected server response: no issue id</source>
        <translation>การตอบกลับจากเซิร์ฟเวอร์ผิดปกติ: ไม่มีรหัสปัญหา</translation>
    </message>
</context>
<context>
    <name>TransactionsHead</name>
    <message>
        <source>Recent transactions</source>
        <translation>ธุรกรรมล่าสุด</translation>
    </message>
    <message>
        <source>No transactions</source>
        <translation>ไม่มีธุรกรรม</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>มูลค่า</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>วันที่และเวลา</translation>
    </message>
</context>
<context>
    <name>TxDetailsPopup</name>
    <message>
        <source>Regular</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Mining reward</source>
        <translation>รางวัลการขุด</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>การสร้างเหรียญ</translation>
    </message>
    <message>
        <source>Transfer details</source>
        <translation>รายละเอียดการโอน</translation>
    </message>
    <message>
        <source>Amount copied</source>
        <translation>คัดลอกจำนวนแล้ว</translation>
    </message>
    <message>
        <source>From</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>Sender copied</source>
        <translation>คัดลอกผู้ส่งแล้ว</translation>
    </message>
    <message>
        <source>To</source>
        <translation>ถึง</translation>
    </message>
    <message>
        <source>Recipient copied</source>
        <translation>คัดลอกผู้รับแล้ว</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>แฮช</translation>
    </message>
    <message>
        <source>Hash copied</source>
        <translation>คัดลอกแฮชแล้ว</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>ส่วน</translation>
    </message>
    <message>
        <source>Section copied</source>
        <translation>คัดลอกส่วนแล้ว</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>Date copied</source>
        <translation>คัดลอกวันที่แล้ว</translation>
    </message>
</context>
<context>
    <name>TxRow</name>
    <message>
        <source>Mining reward</source>
        <translation>รางวัลการขุด</translation>
    </message>
    <message>
        <source>Minting</source>
        <translation>การสร้างเหรียญ</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>อนุมัติแล้ว</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>กำลังดำเนินการ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
</context>
<context>
    <name>TxStatus</name>
    <message>
        <source>Back to My wallet</source>
        <translation>กลับไปที่กระเป๋าเงินของฉัน</translation>
    </message>
    <message>
        <source>Transaction successful!</source>
        <translation>ธุรกรรมสำเร็จ!</translation>
    </message>
    <message>
        <source>Transaction failed!</source>
        <translation>ธุรกรรมล้มเหลว!</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ดาวน์โหลดล้มเหลว</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>ต้องอัปเดต</translation>
    </message>
    <message>
        <source>&lt;br&gt;to version &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>&lt;br&gt;เป็นเวอร์ชัน &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>or download from</source>
        <translation>หรือดาวน์โหลดจาก</translation>
    </message>
    <message>
        <source>Update App</source>
        <translation>อัปเดตแอป</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>UsernameRules</name>
    <message>
        <source>Username must be longer than 5 characters</source>
        <translation>ชื่อผู้ใช้ต้องยาวกว่า 5 ตัวอักษร</translation>
    </message>
    <message>
        <source>Username must be under 30 characters</source>
        <translation>ชื่อผู้ใช้ต้องสั้นกว่า 30 ตัวอักษร</translation>
    </message>
    <message>
        <source>Username must not start with a digit</source>
        <translation>ชื่อผู้ใช้ขึ้นต้นด้วยตัวเลขไม่ได้</translation>
    </message>
    <message>
        <source>Username can only contain letters, numbers, underscore and dot</source>
        <translation>ชื่อผู้ใช้มีได้เฉพาะตัวอักษร ตัวเลข ขีดล่าง และจุด</translation>
    </message>
    <message>
        <source>Username cannot start or end with underscore or dot</source>
        <translation>ชื่อผู้ใช้ขึ้นต้นหรือลงท้ายด้วยขีดล่างหรือจุดไม่ได้</translation>
    </message>
    <message>
        <source>Username cannot contain consecutive underscores or dots</source>
        <translation>ชื่อผู้ใช้มีขีดล่างหรือจุดติดกันไม่ได้</translation>
    </message>
    <message>
        <source>Username must contain at least 2 letters</source>
        <translation>ชื่อผู้ใช้ต้องมีตัวอักษรอย่างน้อย 2 ตัว</translation>
    </message>
    <message>
        <source>Username cannot look like a domain name</source>
        <translation>ชื่อผู้ใช้ต้องไม่เหมือนชื่อโดเมน</translation>
    </message>
    <message>
        <source>Username contains forbidden words</source>
        <translation>ชื่อผู้ใช้มีคำต้องห้าม</translation>
    </message>
    <message>
        <source>Username cannot contain official or brand names</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีชื่อทางการหรือชื่อแบรนด์</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>มีชื่อผู้ใช้นี้อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Abkhazia</source>
        <translation>อับคาเซีย</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>อัฟกานิสถาน</translation>
    </message>
    <message>
        <source>Aland Islands</source>
        <translation>หมู่เกาะโอลันด์</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>แอลเบเนีย</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>แอลจีเรีย</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>อเมริกันซามัว</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>อันดอร์รา</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>แองโกลา</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>แองกวิลลา</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>แอนติกาและบาร์บูดา</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>อาร์เจนตินา</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>อาร์เมเนีย</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>อารูบา</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>ออสเตรเลีย</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>ออสเตรีย</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>อาเซอร์ไบจาน</translation>
    </message>
    <message>
        <source>Azores Islands</source>
        <translation>หมู่เกาะอะซอร์ส</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>บาฮามาส</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>บาห์เรน</translation>
    </message>
    <message>
        <source>Balearic Islands</source>
        <translation>หมู่เกาะแบลีแอริก</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>บังกลาเทศ</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>บาร์เบโดส</translation>
    </message>
    <message>
        <source>Basque Country</source>
        <translation>แคว้นบาสก์</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>เบลารุส</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>เบลเยียม</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>เบลีซ</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>เบนิน</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>เบอร์มิวดา</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>ภูฏาน</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>โบลิเวีย</translation>
    </message>
    <message>
        <source>Bonaire, Saint Eustatius and Saba</source>
        <translation>โบแนร์ ซินต์เอิสตาซียึส และซาบา</translation>
    </message>
    <message>
        <source>Bonaire</source>
        <translation>โบแนร์</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>บอสเนียและเฮอร์เซโกวีนา</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>บอตสวานา</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>บราซิล</translation>
    </message>
    <message>
        <source>British Columbia</source>
        <translation>บริติชโคลัมเบีย</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>บริติชอินเดียนโอเชียนเทร์ริทอรี</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>หมู่เกาะบริติชเวอร์จิน</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>บรูไน</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>บัลแกเรีย</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>บูร์กินาฟาโซ</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>บุรุนดี</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>กัมพูชา</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>แคเมอรูน</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>แคนาดา</translation>
    </message>
    <message>
        <source>Canary Islands</source>
        <translation>หมู่เกาะคานารี</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>เคปเวิร์ด</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>เคปเวิร์ด</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>หมู่เกาะเคย์แมน</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>สาธารณรัฐแอฟริกากลาง</translation>
    </message>
    <message>
        <source>Ceuta</source>
        <translation>เซวตา</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>ชาด</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>ชิลี</translation>
    </message>
    <message>
        <source>China</source>
        <translation>จีน</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>หมู่เกาะโคโคส</translation>
    </message>
    <message>
        <source>Cocos Island</source>
        <translation>เกาะโคโคส</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>โคลอมเบีย</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>คอโมโรส</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>หมู่เกาะคุก</translation>
    </message>
    <message>
        <source>Corsica</source>
        <translation>คอร์ซิกา</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>คอสตาริกา</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>โครเอเชีย</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>คิวบา</translation>
    </message>
    <message>
        <source>Curacao</source>
        <translation>คูราเซา</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>ไซปรัส</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>เช็กเกีย</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>สาธารณรัฐเช็ก</translation>
    </message>
    <message>
        <source>Democratic Republic of the Congo</source>
        <translation>สาธารณรัฐประชาธิปไตยคองโก</translation>
    </message>
    <message>
        <source>Democratic Republic of Congo</source>
        <translation>สาธารณรัฐประชาธิปไตยคองโก</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>เดนมาร์ก</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>จิบูตี</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>โดมินิกา</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>สาธารณรัฐโดมินิกัน</translation>
    </message>
    <message>
        <source>Timor Leste</source>
        <translation>ติมอร์-เลสเต</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>ติมอร์ตะวันออก</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>เอกวาดอร์</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>อียิปต์</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>เอลซัลวาดอร์</translation>
    </message>
    <message>
        <source>England</source>
        <translation>อังกฤษ</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>อิเควทอเรียลกินี</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>เอริเทรีย</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>เอสโตเนีย</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>เอธิโอเปีย</translation>
    </message>
    <message>
        <source>European Union</source>
        <translation>สหภาพยุโรป</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>หมู่เกาะฟอล์กแลนด์</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>หมู่เกาะแฟโร</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>ฟีจี</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>ฟินแลนด์</translation>
    </message>
    <message>
        <source>France</source>
        <translation>ฝรั่งเศส</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>เฟรนช์โปลินีเซีย</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>กาบอง</translation>
    </message>
    <message>
        <source>Galapagos Islands</source>
        <translation>หมู่เกาะกาลาปาโกส</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>แกมเบีย</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>จอร์เจีย</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>เยอรมนี</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>กานา</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>ยิบรอลตาร์</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>กรีซ</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>กรีนแลนด์</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>เกรเนดา</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>กวม</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>กัวเตมาลา</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>เกิร์นซีย์</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>กินี-บิสเซา</translation>
    </message>
    <message>
        <source>Guinea Bissau</source>
        <translation>กินี-บิสเซา</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>กินี</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>กายอานา</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>เฮติ</translation>
    </message>
    <message>
        <source>Hawaii</source>
        <translation>ฮาวาย</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>ฮอนดูรัส</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>ฮ่องกง</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>ฮังการี</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>ไอซ์แลนด์</translation>
    </message>
    <message>
        <source>India</source>
        <translation>อินเดีย</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>อินโดนีเซีย</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>อิหร่าน</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>อิรัก</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>ไอร์แลนด์</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>เกาะแมน</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>อิสราเอล</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>อิตาลี</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>โกตดิวัวร์</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>จาเมกา</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>เจอร์ซีย์</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>จอร์แดน</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>คาซัคสถาน</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>เคนยา</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>คิริบาส</translation>
    </message>
    <message>
        <source>Kosovo</source>
        <translation>โคโซโว</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>คูเวต</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>คีร์กีซสถาน</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>ลาว</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>ลัตเวีย</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>เลบานอน</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>เลโซโท</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>ไลบีเรีย</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>ลิเบีย</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>ลิกเตนสไตน์</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>ลิทัวเนีย</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>ลักเซมเบิร์ก</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>มาเก๊า</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>มาดากัสการ์</translation>
    </message>
    <message>
        <source>Madeira</source>
        <translation>มาเดรา</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>มาลาวี</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>มาเลเซีย</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>มัลดีฟส์</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>มาลี</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>มอลตา</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>หมู่เกาะมาร์แชลล์</translation>
    </message>
    <message>
        <source>Marshall Island</source>
        <translation>หมู่เกาะมาร์แชลล์</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>มาร์ตินีก</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>มอริเตเนีย</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>มอริเชียส</translation>
    </message>
    <message>
        <source>Melilla</source>
        <translation>เมลียา</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>เม็กซิโก</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>ไมโครนีเซีย</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>มอลโดวา</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>โมนาโก</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>มองโกเลีย</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>มอนเตเนโกร</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>มอนต์เซอร์รัต</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>โมร็อกโก</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>โมซัมบิก</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>เมียนมา</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>นามิเบีย</translation>
    </message>
    <message>
        <source>NATO</source>
        <translation>นาโต</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>นาอูรู</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>เนปาล</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <translation>เนเธอร์แลนด์</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>เนเธอร์แลนด์</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>นิวซีแลนด์</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>นิการากัว</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>ไนเจอร์</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>ไนจีเรีย</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>นีอูเอ</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>เกาะนอร์ฟอล์ก</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>เกาหลีเหนือ</translation>
    </message>
    <message>
        <source>Northern Cyprus</source>
        <translation>ไซปรัสเหนือ</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>หมู่เกาะนอร์เทิร์นมาเรียนา</translation>
    </message>
    <message>
        <source>Northern Marianas Islands</source>
        <translation>หมู่เกาะนอร์เทิร์นมาเรียนา</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>นอร์เวย์</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>โอมาน</translation>
    </message>
    <message>
        <source>Orkney Islands</source>
        <translation>หมู่เกาะออร์กนีย์</translation>
    </message>
    <message>
        <source>Ossetia</source>
        <translation>ออสซีเชีย</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>ปากีสถาน</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>ปาเลา</translation>
    </message>
    <message>
        <source>Palestinian Territory</source>
        <translation>ดินแดนปาเลสไตน์</translation>
    </message>
    <message>
        <source>Palestine</source>
        <translation>ปาเลสไตน์</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>ปานามา</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>ปาปัวนิวกินี</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>ปารากวัย</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>เปรู</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>ฟิลิปปินส์</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>พิตแคร์น</translation>
    </message>
    <message>
        <source>Pitcairn Islands</source>
        <translation>หมู่เกาะพิตแคร์น</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>โปแลนด์</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>โปรตุเกส</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>เปอร์โตริโก</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>กาตาร์</translation>
    </message>
    <message>
        <source>Rapa Nui</source>
        <translation>ราปานูอี</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>มาซิโดเนียเหนือ</translation>
    </message>
    <message>
        <source>Republic of Macedonia</source>
        <translation>สาธารณรัฐมาซิโดเนีย</translation>
    </message>
    <message>
        <source>Republic of the Congo</source>
        <translation>สาธารณรัฐคองโก</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>โรมาเนีย</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>รัสเซีย</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>รวันดา</translation>
    </message>
    <message>
        <source>Saba Island</source>
        <translation>เกาะซาบา</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>ซาฮาราตะวันตก</translation>
    </message>
    <message>
        <source>Sahrawi Arab Democratic Republic</source>
        <translation>สาธารณรัฐประชาธิปไตยอาหรับซาห์ราวี</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>ซามัว</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>ซานมารีโน</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>เซาตูเมและปรินซิปี</translation>
    </message>
    <message>
        <source>Sao Tome and Prince</source>
        <translation>เซาตูเมและปรินซิปี</translation>
    </message>
    <message>
        <source>Sardinia</source>
        <translation>ซาร์ดิเนีย</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>ซาอุดีอาระเบีย</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>สกอตแลนด์</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>เซเนกัล</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>เซอร์เบีย</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>เซเชลส์</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>เซียร์ราลีโอน</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>สิงคโปร์</translation>
    </message>
    <message>
        <source>Sint Eustatius</source>
        <translation>ซินต์เอิสตาซียึส</translation>
    </message>
    <message>
        <source>Sint Maarten</source>
        <translation>ซินต์มาร์เทิน</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>สโลวาเกีย</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>สโลวีเนีย</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>หมู่เกาะโซโลมอน</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>โซมาเลีย</translation>
    </message>
    <message>
        <source>Somaliland</source>
        <translation>โซมาลิแลนด์</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>แอฟริกาใต้</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>เกาหลีใต้</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>ซูดานใต้</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>สเปน</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>ศรีลังกา</translation>
    </message>
    <message>
        <source>Saint Barthelemy</source>
        <translation>แซ็ง-บาร์เตเลมี</translation>
    </message>
    <message>
        <source>St Barts</source>
        <translation>แซ็ง-บาร์เตเลมี</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>เซนต์ลูเชีย</translation>
    </message>
    <message>
        <source>St Lucia</source>
        <translation>เซนต์ลูเชีย</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>เซนต์วินเซนต์และเกรนาดีนส์</translation>
    </message>
    <message>
        <source>St Vincent and the Grenadines</source>
        <translation>เซนต์วินเซนต์และเกรนาดีนส์</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>ซูดาน</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>ซูรินาเม</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>เอสวาตินี</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>สวาซิแลนด์</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>สวีเดน</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>สวิตเซอร์แลนด์</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>ซีเรีย</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>ไต้หวัน</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>ทาจิกิสถาน</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>แทนซาเนีย</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Tibet</source>
        <translation>ทิเบต</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>โตโก</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>โตเกเลา</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>ตองกา</translation>
    </message>
    <message>
        <source>Transnistria</source>
        <translation>ทรานส์นีสเตรีย</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>ตรินิแดดและโตเบโก</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>ตูนิเซีย</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>ตุรกี</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>เติร์กเมนิสถาน</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>หมู่เกาะเติกส์และเคคอส</translation>
    </message>
    <message>
        <source>Turks and Caicos</source>
        <translation>หมู่เกาะเติกส์และเคคอส</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>ตูวาลู</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>ยูกันดา</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>ยูเครน</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>สหรัฐอาหรับเอมิเรตส์</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>สหราชอาณาจักร</translation>
    </message>
    <message>
        <source>United Nations</source>
        <translation>สหประชาชาติ</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>สหรัฐอเมริกา</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>อุรุกวัย</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>อุซเบกิสถาน</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>วานูอาตู</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>วาติกัน</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>นครรัฐวาติกัน</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>เวเนซุเอลา</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>เวียดนาม</translation>
    </message>
    <message>
        <source>U.S. Virgin Islands</source>
        <translation>หมู่เกาะเวอร์จินของสหรัฐอเมริกา</translation>
    </message>
    <message>
        <source>Virgin Islands</source>
        <translation>หมู่เกาะเวอร์จิน</translation>
    </message>
    <message>
        <source>Wales</source>
        <translation>เวลส์</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>เยเมน</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>แซมเบีย</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>ซิมบับเว</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>แอนตาร์กติกา</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>เกาะคริสต์มาส</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>เฟรนช์เกียนา</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>เฟรนช์เซาเทิร์นเทร์ริทอรีส์</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>กวาเดอลูป</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>มายอต</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>นิวแคลิโดเนีย</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>เรอูนียง</translation>
    </message>
    <message>
        <source>Saint Martin</source>
        <translation>แซ็ง-มาร์แต็ง</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>แซ็งปีแยร์และมีเกอลง</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>วาลลิสและฟุตูนา</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>เซนต์เฮเลนา</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>เกาะเซาท์จอร์เจียและหมู่เกาะเซาท์แซนด์วิช</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>เซนต์คิตส์และเนวิส</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>สฟาลบาร์และยานไมเอน</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>เกาะเล็กรอบนอกของสหรัฐอเมริกา</translation>
    </message>
</context>
<context>
    <name>Vpn</name>
    <message>
        <source>The connection is in its final stage. It cannot be stopped at this point.</source>
        <translation>การเชื่อมต่ออยู่ในขั้นตอนสุดท้าย ไม่สามารถหยุดได้แล้วในตอนนี้</translation>
    </message>
    <message>
        <source>No location is offered yet. Try again in a moment.</source>
        <translation>ยังไม่มีตำแหน่งให้เลือก โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <source>nodes</source>
        <translation>โหนด</translation>
    </message>
    <message>
        <source>node</source>
        <translation>โหนด</translation>
    </message>
    <message>
        <source>Learn about Mirelk&apos;s enhanced security in 40 seconds!</source>
        <translation>เรียนรู้ความปลอดภัยขั้นสูงของ Mirelk ใน 40 วินาที!</translation>
    </message>
</context>
<context>
    <name>VpnAppsPage</name>
    <message>
        <source>Apps switched off here go outside the VPN — your provider can see their traffic. Applies after you reconnect</source>
        <translation>แอปที่ปิดไว้ที่นี่จะไม่ผ่าน VPN — ผู้ให้บริการของคุณมองเห็นทราฟฟิกของแอปเหล่านั้น มีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>ค้นหาแอป</translation>
    </message>
    <message>
        <source>All through VPN</source>
        <translation>ทั้งหมดผ่าน VPN</translation>
    </message>
    <message>
        <source>All direct</source>
        <translation>ทั้งหมดแบบตรง</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Via VPN</source>
        <translation>ผ่าน VPN</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>ข้าม VPN</translation>
    </message>
</context>
<context>
    <name>VpnDomainsPage</name>
    <message>
        <source>Enter a site address, e.g. </source>
        <translation>ป้อนที่อยู่เว็บไซต์ เช่น </translation>
    </message>
    <message>
        <source>These sites go outside the VPN, so your provider can see them. Subdomains included. Some browsers may still send a site through the VPN. Applies after you reconnect</source>
        <translation>เว็บไซต์เหล่านี้ไม่ผ่าน VPN ผู้ให้บริการของคุณจึงมองเห็นได้ รวมถึงโดเมนย่อย บางเบราว์เซอร์อาจยังส่งเว็บไซต์ผ่าน VPN มีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>not applied</source>
        <translation>ยังไม่นำไปใช้</translation>
    </message>
</context>
<context>
    <name>VpnModeSection</name>
    <message>
        <source>Not configured</source>
        <translation>ยังไม่ได้ตั้งค่า</translation>
    </message>
    <message numerus="yes">
        <source>%n on</source>
        <translation>
            <numerusform>เปิดอยู่ %n รายการ</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>VPN Settings</source>
        <translation>การตั้งค่า VPN</translation>
    </message>
    <message>
        <source>Multi-hop</source>
        <translation>มัลติฮอป</translation>
    </message>
    <message>
        <source>Extra servers hide your real IP from the exit. Slower, more private</source>
        <translation>เซิร์ฟเวอร์เพิ่มเติมช่วยซ่อน IP จริงของคุณจากโหนดขาออก ช้ากว่าแต่เป็นส่วนตัวกว่า</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Which server looks up site addresses</source>
        <translation>เซิร์ฟเวอร์ที่ใช้ค้นหาที่อยู่เว็บไซต์</translation>
    </message>
    <message>
        <source>Content filters</source>
        <translation>ตัวกรองเนื้อหา</translation>
    </message>
    <message>
        <source>Ads, malware, gambling, adult sites</source>
        <translation>โฆษณา มัลแวร์ การพนัน เว็บผู้ใหญ่</translation>
    </message>
    <message>
        <source>Apps using VPN</source>
        <translation>แอปที่ใช้ VPN</translation>
    </message>
    <message>
        <source>Sites bypassing VPN</source>
        <translation>เว็บที่ไม่ผ่าน VPN</translation>
    </message>
</context>
<context>
    <name>Waiter</name>
    <message>
        <source>Optimizing storage...&lt;br&gt;Please wait...</source>
        <translation>กำลังปรับพื้นที่จัดเก็บให้เหมาะสม...&lt;br&gt;โปรดรอ...</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>Secure mode is active.</source>
        <translation>โหมดปลอดภัยทำงานอยู่</translation>
    </message>
    <message>
        <source>Transaction </source>
        <translation>ธุรกรรม </translation>
    </message>
    <message>
        <source> approved.</source>
        <translation> ได้รับอนุมัติแล้ว</translation>
    </message>
    <message>
        <source> was not approved.</source>
        <translation> ไม่ได้รับอนุมัติ</translation>
    </message>
    <message>
        <source>Transaction sent for approval.</source>
        <translation>ส่งธุรกรรมเพื่อรออนุมัติแล้ว</translation>
    </message>
    <message>
        <source>Pssst, we’ve got a Wallet guide for you.</source>
        <translation>ชู่ว์ เรามีคู่มือกระเป๋าเงินให้คุณ</translation>
    </message>
    <message>
        <source>Learn about Mining.</source>
        <translation>เรียนรู้เกี่ยวกับการขุด</translation>
    </message>
    <message>
        <source>No peer connected: balances wait for the network.</source>
        <translation>ไม่มีเพียร์ที่เชื่อมต่อ: ยอดคงเหลือรอเครือข่าย</translation>
    </message>
    <message>
        <source>The chain is being synchronised: balances follow.</source>
        <translation>กำลังซิงค์เชน: ยอดคงเหลือจะตามมา</translation>
    </message>
</context>
<context>
    <name>WalletActions</name>
    <message>
        <source>Stop mining</source>
        <translation>หยุดขุด</translation>
    </message>
    <message>
        <source>Start mining</source>
        <translation>เริ่มขุด</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>ถอน</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>ฝาก</translation>
    </message>
</context>
<context>
    <name>WalletEditMobileMenu</name>
    <message>
        <source>Copy address</source>
        <translation>คัดลอกที่อยู่</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>คัดลอกที่อยู่ไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>เปลี่ยนชื่อกระเป๋าเงิน</translation>
    </message>
</context>
<context>
    <name>WalletMenu</name>
    <message>
        <source>Copy address</source>
        <translation>คัดลอกที่อยู่</translation>
    </message>
    <message>
        <source>ADDRESS COPIED TO CLIPBOARD</source>
        <translation>คัดลอกที่อยู่ไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>Rename wallet</source>
        <translation>เปลี่ยนชื่อกระเป๋าเงิน</translation>
    </message>
</context>
<context>
    <name>WalletSelector</name>
    <message>
        <source>Wallets</source>
        <translation>กระเป๋าเงิน</translation>
    </message>
</context>
<context>
    <name>WalletUIController</name>
    <message>
        <source>The wallet name was not saved: the network is not reached yet.</source>
        <translation>ไม่ได้บันทึกชื่อกระเป๋า: ยังเชื่อมต่อเครือข่ายไม่ได้</translation>
    </message>
    <message>
        <source>You have received %1 KELT in mining rewards</source>
        <translation>คุณได้รับ %1 KELT เป็นรางวัลการขุด</translation>
    </message>
    <message>
        <source>You have received %1 minted KELT</source>
        <translation>คุณได้รับ %1 KELT ที่สร้างใหม่</translation>
    </message>
    <message>
        <source>You have received %1 KELT from user %2</source>
        <translation>คุณได้รับ %1 KELT จากผู้ใช้ %2</translation>
    </message>
    <message>
        <source>You have sent %1 KELT to user %2</source>
        <translation>คุณส่ง %1 KELT ให้ผู้ใช้ %2 แล้ว</translation>
    </message>
    <message>
        <source>You have received %1 KELT</source>
        <translation>คุณได้รับ %1 KELT</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>START EXPLORING
TRUE PRIVACY</source>
        <translation>เริ่มสำรวจ
ความเป็นส่วนตัวที่แท้จริง</translation>
    </message>
    <message>
        <source>Traditional VPNs demand trust. We eliminate the need for it — no logs, no central servers, every user is a node.</source>
        <translation>VPN แบบเดิมต้องให้คุณไว้ใจ เราทำให้ไม่ต้องไว้ใจใคร — ไม่มีบันทึก ไม่มีเซิร์ฟเวอร์กลาง ผู้ใช้ทุกคนคือโหนด</translation>
    </message>
    <message>
        <source>Decentralized &amp; truly anonymous</source>
        <translation>กระจายศูนย์และไม่ระบุตัวตนอย่างแท้จริง</translation>
    </message>
    <message>
        <source>No logs, no central servers</source>
        <translation>ไม่มีบันทึก ไม่มีเซิร์ฟเวอร์กลาง</translation>
    </message>
    <message>
        <source>Browse freely, without local restrictions</source>
        <translation>ท่องเว็บอย่างอิสระ ไม่มีข้อจำกัดในพื้นที่</translation>
    </message>
    <message>
        <source>Reach any site from anywhere</source>
        <translation>เข้าถึงทุกเว็บไซต์ได้จากทุกที่</translation>
    </message>
    <message>
        <source>All-in-one privacy</source>
        <translation>ความเป็นส่วนตัวครบในที่เดียว</translation>
    </message>
    <message>
        <source>VPN, secure storage and private messaging</source>
        <translation>VPN พื้นที่จัดเก็บที่ปลอดภัย และการส่งข้อความส่วนตัว</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
    <message>
        <source>I already have a profile</source>
        <translation>ฉันมีโปรไฟล์อยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>Withdraw</name>
    <message>
        <source>Back to My wallet</source>
        <translation>กลับไปที่กระเป๋าเงินของฉัน</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <source>You&apos;re trying to send funds to the same wallet</source>
        <translation>คุณกำลังพยายามส่งเงินไปยังกระเป๋าเงินเดียวกัน</translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation>ยืนยันการชำระเงิน</translation>
    </message>
    <message>
        <source>Withdraw to</source>
        <translation>ถอนไปที่</translation>
    </message>
    <message>
        <source>Not a wallet address</source>
        <translation>ไม่ใช่ที่อยู่กระเป๋าเงิน</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>ใช้ได้</translation>
    </message>
    <message>
        <source>Receive amount</source>
        <translation>จำนวนที่ได้รับ</translation>
    </message>
    <message>
        <source>Network fee</source>
        <translation>ค่าธรรมเนียมเครือข่าย</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Syncing the wallet — sending will be available once the balance is up to date</source>
        <translation>กำลังซิงค์กระเป๋าเงิน — จะส่งได้เมื่อยอดเงินเป็นปัจจุบัน</translation>
    </message>
    <message>
        <source>Choose the wallet to send from</source>
        <translation>เลือกกระเป๋าที่จะส่งออก</translation>
    </message>
    <message>
        <source>Enter an amount the wallet holds</source>
        <translation>ใส่จำนวนที่กระเป๋ามีอยู่</translation>
    </message>
</context>
</TS>
