import QtQml

// welcomePage: the sign-in form. QML's sign-in signals reach uiController's
// logIn and autoLogIn, as the real form's connections do. hash() is a
// stand-in digest of login and password (or the hash newUserHash kept while
// both are empty); startReg announces regStarted with it.
RecordingMock {
    property var email: ""
    property var password: ""
    property bool isReg: false
    property string storedHash: ""
    readonly property var testMembers: ["storedHash"]

    signal regStarted(var hash)
    signal logInStarted()
    signal autoLogInStarted()

    onLogInStarted: {
        record("logInStarted", [])
        uiController.logIn()
    }
    onAutoLogInStarted: {
        record("autoLogInStarted", [])
        uiController.autoLogIn()
    }

    // A stand-in digest (a knob, not a member of the class).
    readonly property var answerDigest: (login, secret) => Qt.md5("credentials:" + login + secret)

    function hash() {
        return String(email) === "" && String(password) === "" ? storedHash
                                                              : answerDigest(String(email), String(password))
    }
    function newUserHash(hash) {
        record("newUserHash", arguments)
        storedHash = String(hash)
    }
    function startReg(login, secret) {
        record("startReg", arguments)
        email = login
        password = secret
        regStarted(answerDigest(String(login), String(secret)))
    }
}
