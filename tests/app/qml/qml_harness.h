#pragma once

// The set-up of the QML tests. Before any test document loads it registers
// the program's singletons (from their qrc URLs) and QML types, as the GUI
// start-up does, and puts recording mocks under the context names the
// documents read: tarvelController, connectController (with a VariantModel
// as its country model, harness_country_model.h), notificationController (a VariantModel), etUtils,
// uiController, appSettings, the wallet's
// models and its real payment-link parser, the main
// window's members (root, isMobile, ...), and `harness` itself, through which
// a test changes a window member. With MIRELK_QML_BARE_WINDOW set, the
// documents see the controllers only, as in a window other than the main one.
// With MIRELK_QML_STAND_INS set, the documents of other parts that the shell
// hosts come from the stand-ins folder (support/qml_stand_ins.h). Each mock
// keeps its calls with their arguments and time (mocks/RecordingMock.qml).

#include <map>
#include <memory>

#include <QColor>
#include <QMimeData>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QString>
#include <QStringList>
#include <QVariant>

class ManualClock;
class QQmlEngine;
class QQmlContext;
class QTranslator;
class ClientController;
class HarnessCountryModel;
class ScriptedCameraPermission;
class VariantModel;
class QTemporaryDir;
namespace test_support {
class QtMessageCapture;
class QmlStandIns;
}
namespace http_test {
class Server;
}

class QmlHarness : public QObject {
    Q_OBJECT

public:
    QmlHarness();
    ~QmlHarness() override;

    // Sets a window member (a context property) of the test's engine.
    Q_INVOKABLE void setWindowMember(const QString& name, const QVariant& value);
    // The country model of connectController, for tests to fill.
    Q_INVOKABLE QObject* countryModel() const;
    // The model published as notificationController (the notification
    // roles), for tests to fill and to publish again after removing it.
    Q_INVOKABLE QObject* notificationModel() const;
    // The file names in a resource folder (":/..."), sorted.
    Q_INVOKABLE QStringList resourceFiles(const QString& folder) const;
    // Installs the compiled translation `qmFile` in place of the one a test
    // installed before; an empty name removes it. False when it does not load.
    Q_INVOKABLE bool useTranslation(const QString& qmFile);
    // The application's clipboard (QML has no access of its own).
    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void setClipboardText(const QString& text);
    // Qt's messages (console.log and warnings) from now on, kept instead of
    // printed, until stopCapture().
    Q_INVOKABLE void captureMessages();
    Q_INVOKABLE QStringList capturedMessages() const;
    Q_INVOKABLE void stopCapture();
    // The object with the id `id` in the document that made `item` (a
    // Behavior's animation, say, which no QML list shows); null if none.
    Q_INVOKABLE QObject* objectById(QObject* item, const QString& id) const;
    // The folder beside the test program where cases keep their pictures
    // (made on the first call).
    Q_INVOKABLE QString outputFolder() const;
    // A new empty folder of the run, removed with the harness; a name of
    // letters and digits makes it below the share folder's temporary folder.
    Q_INVOKABLE QString freshFolder(const QString& name);
    // Writes `text` to a file below a fresh folder of the run (any other
    // path is refused), the folders on the way made.
    Q_INVOKABLE bool writeFreshFile(const QString& path, const QString& text);
    // A variable of the test program's environment.
    Q_INVOKABLE QString environment(const QString& name) const;
    // The application settings store the program's settings objects share:
    // emptied, written, read and listed (written through at once).
    Q_INVOKABLE void clearStoredSettings();
    Q_INVOKABLE void setStoredSetting(const QString& key, const QVariant& value);
    Q_INVOKABLE QVariant storedSetting(const QString& key) const;
    Q_INVOKABLE bool hasStoredSetting(const QString& key) const;
    // The store's file as text (what lands on disk).
    Q_INVOKABLE QString storedSettingsText() const;
    // Runs the event loop for `ms` milliseconds inside the call (as a call
    // that waits for a service does).
    Q_INVOKABLE void spinEventLoop(int ms);
    // With the manual clock on, animations and QML Timers move only by
    // advanceClock(ms); off, they run on real time again. Where another
    // animation driver holds the animations (the threaded render loop's) the
    // clock stays off, with a warning, and manualClock() says so.
    // advanceClock answers whether time moved (not without the clock, with a
    // warning): a case that meant to step time learns it did not.
    Q_INVOKABLE void useManualClock(bool on);
    Q_INVOKABLE bool advanceClock(int ms);
    Q_INVOKABLE bool manualClock() const { return m_clock != nullptr; }
    // Moves animation time on by `ms` on the manual clock, engaged for the
    // call when it is off: what timers, animations and queued calls would
    // do within that time is done on return, however loaded the machine.
    // False when the clock could not move time.
    Q_INVOKABLE bool elapse(int ms);
    // Where the mock under `contextName` differs from the real class it
    // stands in for (mock_drift.h); one line each, none when it matches.
    Q_INVOKABLE QStringList mockDrift(const QString& contextName) const;
    // The same for any object against the class behind `contextName`.
    Q_INVOKABLE QStringList driftOf(QObject* mock, const QString& contextName) const;
    // The same for the window's mocks against a real main window: `root`
    // and its parts, `appSettings`, and every window member the harness
    // offers, which must be a member or a named object of the window.
    Q_INVOKABLE QStringList windowDrift(QObject* window) const;
    // The context names of the mocks with a real class to compare with.
    Q_INVOKABLE QStringList mockedControllers() const;
    // The hosted documents (resource paths) that come from the resources,
    // not from their stand-ins, for documents loaded from now on; false
    // when this run has no stand-ins.
    Q_INVOKABLE bool leaveAlone(const QStringList& documents);
    // The item of that object name anywhere in a window, its overlay (where
    // popups lie) included; null if none.
    Q_INVOKABLE QObject* findInWindow(QObject* window, const QString& objectName) const;
    // A drag from outside the program at (x, y) of the window: `stage` is
    // "enter", "move", "drop" or "leave"; it carries `urls`, or `text` when
    // there are none. Whether the window took the event.
    Q_INVOKABLE bool sendDrag(QObject* window, const QString& stage, qreal x, qreal y, const QStringList& urls,
                              const QString& text);
    // An HTTP server of the test's own on 127.0.0.1 that answers every path
    // with a small PNG: its base address, and the requests it has had.
    Q_INVOKABLE QString startHttpServer();
    Q_INVOKABLE int httpRequestCount() const;
    // Writes one line through the program's logger, as a message at the
    // info level.
    Q_INVOKABLE void writeLogLine(const QString& text);
    // The addresses the documents asked the system to open
    // (Qt.openUrlExternally), kept instead of opened, and their reset.
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    Q_INVOKABLE void clearOpenedUrls() { m_openedUrls.clear(); }
    // A real client controller without a node (made on the first call), for
    // the cases that need its language switch rather than the mock's.
    Q_INVOKABLE QObject* realClientController();
    // A decimal text as the 64-bit integer a C++ byte counter hands to QML.
    // Picture files for the image cases: `image` (a QImage from a grab)
    // written as PNG to `path`, a file's pixel size, one pixel's colour.
    Q_INVOKABLE bool writeImage(const QVariant& image, const QString& path) const;
    Q_INVOKABLE QSize imageFileSize(const QString& path) const;
    Q_INVOKABLE QColor imageFilePixel(const QString& path, int x, int y) const;
    Q_INVOKABLE qint64 int64(const QString& decimal) const { return decimal.toLongLong(); }
    // The camera permission of the payment-link parser: "granted", "denied"
    // or "undetermined" (a request then waits for answerCameraPermission,
    // which is false when none waits), and the requests made so far.
    Q_INVOKABLE void setCameraPermission(const QString& status);
    Q_INVOKABLE bool answerCameraPermission(bool granted);
    Q_INVOKABLE int cameraPermissionRequests() const;
    // A 1280 × 720 camera frame (NV12) holding the QR code of `text` (none
    // for an empty text), shown by the video sink `sink`.
    Q_INVOKABLE bool pushQrFrame(QObject* sink, const QString& text, bool inverted);
    // The text of the QR code in the picture file at `path` (read back with
    // zxing-cpp), or in a grabbed image; empty when none is found.
    Q_INVOKABLE QString decodeQrFile(const QString& path) const;
    Q_INVOKABLE QString decodeQrImage(const QVariant& image) const;
    // The private folder of the real `qrShare` (a temporary one of the run),
    // and the files in it.
    Q_INVOKABLE QString qrSharePath() const;
    Q_INVOKABLE QStringList qrShareFiles() const;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();
    // The handler of the system's URL opening for http, https and file.
    void openUrl(const QUrl& url);

private:
    QObject* createMock(QQmlEngine* engine, const QString& file);
    static void unsetLinkHandlers();

    QQmlContext* m_context = nullptr;
    HarnessCountryModel* m_countryModel = nullptr;
    VariantModel* m_notificationModel = nullptr;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<test_support::QtMessageCapture> m_capture;
    std::unique_ptr<test_support::QmlStandIns> m_standIns;
    std::unique_ptr<http_test::Server> m_httpServer;
    std::unique_ptr<ManualClock> m_clock;
    QStringList m_openedUrls;
    ScriptedCameraPermission* m_camera = nullptr;
    std::unique_ptr<QTemporaryDir> m_shareFolder;
    std::map<QString, QObject*> m_mocks;
    std::unique_ptr<ClientController> m_realClient;
    std::unique_ptr<QMimeData> m_dragData;
};
