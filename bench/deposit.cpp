// The deposit page's costs in the main window on an X server (Mesa on Xvfb),
// a wallet chosen: "Share Address" pressed to the card's PNG written and the
// choice offered (target: 1 s or less; the share card's loader must be
// inactive afterwards, and the resident memory kept after the share is a
// counter beside the memory the card took at its peak), and ten amount
// characters typed, each to the frame that shows its code (target: at most
// ten regenerations of the code and 20 ms or less per frame; the slowest is
// kept). The controllers are small stand-ins with the members the pages read;
// the payment-link parser and the sharing service are the real ones, the
// card in a private folder of the run.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>

#include "SRC/shell/private_temp_folder.h"
#include "SRC/qr/qr_code_generator.h"
#include "SRC/qr/qr_share.h"
#include "SRC/platform/screenbrightness.h"
#include "SRC/qr/svg_image_provider.h"
#include "SRC/wallet/wallet_uri_parser.h"
#include "quick_frame.h"
#include "utils/variant_model.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::FrameCount;
using bench_support::spinUntil;
using bench_support::waitForFrame;

// The functions do nothing, so calls from the pages succeed without adding work to the
// measurement.
const char* const kWalletController = R"(import QtQml
QtObject {
    property string estimatedBalance: "12.5"
    property bool syncing: false
    property string syncTo: ""
    property string progress: ""
    function showWalletTransactions(actorId, hiddenReward) {}
    function renamesLoad() {}
    function copyWalletAddress(text) {}
})";

const char* const kClientController = R"(import QtQml
QtObject {
    property bool networkStatus: true
    property bool miningActive: false
    signal updateChecked(string version)
    function isBlockchainLight() { return true }
    function setBlockchainLight(light) {}
    function checkUpdate() {}
})";

// Compiles the QML text in place; the URL only gives the document a name. The engine becomes the
// parent and deletes the object with itself. Text that does not compile gives null.
QObject* makeObject(QQmlEngine& engine, const char* text) {
    QQmlComponent component(&engine);
    component.setData(text, QUrl(QStringLiteral("bench_controller.qml")));
    QObject* made = component.create();
    if (made) made->setParent(&engine);
    return made;
}

// The resident memory of the process (kB).
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The prefix has six characters, so for "VmRSS:   20480 kB" the rest starts at the blanks,
    // which stol skips, and it stops at the unit: 20480.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    // Reached when the file cannot be read or has no such line.
    return 0;
}

// Accepts a null root and passes the null on, so lookups can be chained and checked once at the
// end.
QQuickItem* named(QQuickItem* root, const char* name) {
    return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// The main window signed in on the wallet page with the deposit page open
// and its first wallet chosen.
struct DepositWindow {
    // Declared before the engine so that it is destroyed after it: the engine's children, among
    // them the share object that works inside this folder, are gone before the folder is deleted.
    QTemporaryDir folder;
    QQmlApplicationEngine engine;
    // These three pointers own nothing. They stay null when the constructor stops early, and the
    // benchmarks test for that before they measure.
    QQuickWindow* window = nullptr;
    QQuickItem* deposit = nullptr;
    QrShare* share = nullptr;

    // The order matters: settings first, then the context properties, then the load, because the
    // QML reads these names while its objects are being created. Any step that fails returns and
    // leaves the remaining pointers null.
    DepositWindow() {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("onboard_finished"), true);
        settings.setValue(QStringLiteral("depositSelectedWalletIndex"), 0);
        settings.sync();
        GuiStartup::addModuleImportPath(engine);
        QQmlContext* context = engine.rootContext();
        // A name set to null can still be looked up from QML, whereas an unknown name would raise
        // a ReferenceError.
        for (const char* name : {"tarvelController", "connectController", "keyChain", "notificationController", "etUtils"})
            context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
        for (const char* name : {"isPlayMarket", "isTablet", "isSoftwareRendering"})
            context->setContextProperty(QString::fromLatin1(name), false);
        context->setContextProperty("tarvelVersion", "0.5.2.5");
        context->setContextProperty("arch", "x86_64");
        context->setContextProperty("walletUIController", makeObject(engine, kWalletController));
        context->setContextProperty("uiController", makeObject(engine, kClientController));
        // Holds a single wallet, in row 0, the index stored in the settings above.
        auto* wallets = new VariantModel(&engine, {"wallet_id", "balance", "name", "status"});
        wallets->append(QVariantMap{{"wallet_id", QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678")},
                                    {"balance", "12.5"}, {"name", "Daily"}, {"status", ""}});
        context->setContextProperty("walletModel", wallets);
        context->setContextProperty("walletTxsModel",
                                    new VariantModel(&engine, {"wallet", "dateTx", "participant", "amount", "is_deposit",
                                                               "token", "typeTx", "hash", "section", "statusTx"}));
        context->setContextProperty("walletUriParser", new WalletUriParser(&engine));
        share = new QrShare(PrivateTempFolder(folder.filePath(QStringLiteral("private"))), &engine);
        context->setContextProperty("qrShare", share);
        // The engine takes ownership of the provider.
        engine.addImageProvider(QStringLiteral("qr"), new SvgImageProvider);
        context->setContextProperty("screenBrightness", new ScreenBrightness(&engine));
        engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
        if (engine.rootObjects().isEmpty()) return;
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window) return;
        window->resize(1280, 800);
        if (auto* login = window->findChild<QQuickItem*>(QStringLiteral("loginPage"))) login->setVisible(false);
        // The spelling has to match the property in the QML; setProperty with an unknown name
        // would only add a dynamic property that no binding sees.
        window->setProperty("sellected_window", 1);
        QQuickItem* page = nullptr;
        // The result is not checked here; a page that was never found stays null and ends the
        // setup a few lines below.
        spinUntil([&] { return (page = window->findChild<QQuickItem*>(QStringLiteral("walletPage"))) && page->isVisible(); });
        QQuickItem* inside = page ? page->findChild<QQuickItem*>(QStringLiteral("walletMainColumn")) : nullptr;
        // The component is known by its QML id, not by an objectName, so findChild cannot reach
        // it. It is looked up in the context of an item from the same document.
        QObject* component = inside ? qmlContext(inside)->objectForName(QStringLiteral("componentDeposit")) : nullptr;
        if (!component) return;
        // Untyped parameters of QML functions are QVariant, so the component is wrapped in one.
        QMetaObject::invokeMethod(page, "openFlow", Q_ARG(QVariant, QVariant::fromValue(component)));
        QQuickItem* host = window->findChild<QQuickItem*>(QStringLiteral("withdrawalLoader"));
        deposit = host ? host->property("item").value<QQuickItem*>() : nullptr;
        // A page without a chosen wallet counts as not loaded, so the benchmarks skip with an
        // error instead of timing a page with no address.
        if (deposit && deposit->property("selected_wallet_id").toString().isEmpty()) deposit = nullptr;
        // Lets the page be drawn once, so that its first frame is not part of a measurement.
        waitForFrame(window);
    }

    // The page's own ids, in its document's context, which its children carry.
    QObject* pageObject(const char* id) const {
        QQuickItem* inside = named(deposit, "depositBack");
        return inside ? qmlContext(inside)->objectForName(QString::fromLatin1(id)) : nullptr;
    }
    QObject* choice() const { return pageObject("desktopShareChoice"); }
};

// Each iteration runs from the invoked share function until the choice reports itself opened, then
// closes the choice and waits for the clean-up outside the measured time. The memory counters
// cover all iterations together.
void BM_SharePressToPngWritten(benchmark::State& state) {
    DepositWindow main;
    QObject* choice = main.choice();
    QQuickItem* loader = named(main.deposit, "shareCardLoader");
    if (!main.window || !main.deposit || !choice || !loader) {
        state.SkipWithError("the deposit page did not load");
        return;
    }
    const QString card = main.share->tempCardPath();
    // Removes any earlier card, so a file found after the press was written by that press.
    main.share->discardTempCard();
    const long before = residentKb();
    long peak = before;
    for (auto _ : state) {
        const auto start = Clock::now();
        QMetaObject::invokeMethod(main.deposit, "shareAddressCard");
        // Memory is sampled on each poll of the condition, so the peak is the highest value seen
        // at a poll; a shorter spike in between does not show.
        const bool offered = spinUntil([&] {
            peak = std::max(peak, residentKb());
            return choice->property("opened").toBool();
        });
        const auto done = Clock::now();
        // The size is 0 for a missing file as well as for an empty one, so one test covers both.
        if (!offered || QFileInfo(card).size() == 0) {
            state.SkipWithError("no picture written");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(done - start).count());
        QMetaObject::invokeMethod(choice, "close");
        // The next press must start with the old card deleted and the choice hidden; otherwise its
        // checks could be met by what this one left behind.
        spinUntil([&] { return !QFileInfo::exists(card) && !choice->property("visible").toBool(); });
    }
    waitForFrame(main.window);
    state.counters["card_loader_active_after"] = loader->property("active").toBool() ? 1 : 0;
    state.counters["card_peak_kb"] = double(peak - before);
    // Can be negative when the process holds less memory at the end than before the first press.
    // The peak starts at the same base and cannot.
    state.counters["kept_after_share_kb"] = double(residentKb() - before);
}

void BM_TenTypedAmountCharacters(benchmark::State& state) {
    DepositWindow main;
    QQuickItem* field = named(main.deposit, "requestAmountTF");
    // The outer field holds the text property that is set and compared, while this inner item
    // takes the keyboard focus.
    QQuickItem* input = named(field, "input");
    auto* generator = qobject_cast<QrCodeGenerator*>(main.pageObject("qrGenerator"));
    if (!main.window || !input || !generator) {
        state.SkipWithError("the deposit page did not load");
        return;
    }
    int regenerations = 0;
    const auto counting = QObject::connect(generator, &QrCodeGenerator::svgChanged, [&] { ++regenerations; });
    // Ten characters: seven digits, the point and two decimals.
    const QString typed = QStringLiteral("1234567.89");
    double slowest = 0;
    for (auto _ : state) {
        // Emptying the field may itself change the code, so the wait and the frame come before the
        // counter is set to zero.
        field->setProperty("text", QString());
        spinUntil([&] { return generator->property("imageSource").toString().contains(QLatin1Char('/')); });
        waitForFrame(main.window);
        input->forceActiveFocus();
        // Reset in each iteration, so the reported count belongs to the last one, while the
        // slowest frame is kept over all of them.
        regenerations = 0;
        const auto start = Clock::now();
        for (const QChar character : typed) {
            const auto press = Clock::now();
            // Created before the keys are sent, so that the frame they cause cannot come before
            // the watching starts.
            FrameCount frames(main.window);
            // The key code is 0 because the input takes the character from the event's text. The
            // events go to the window, which hands them to the item with active focus.
            QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(main.window, &down);
            QCoreApplication::sendEvent(main.window, &up);
            if (!frames.waitForFrame()) {
                state.SkipWithError("no frame after a typed character");
                return;
            }
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - press).count());
        }
        // The mean per character: 150 ms for the ten characters is reported as 15 ms.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / typed.size());
        // If characters were lost or changed, the frames timed above would not belong to the
        // intended text.
        if (field->property("text").toString() != typed) {
            state.SkipWithError("the field did not take the characters");
            return;
        }
    }
    // The last code comes on the turn after the last change.
    spinUntil([] { return false; }, std::chrono::milliseconds(100));
    // The handler writes to a local variable that is destroyed before the window, so it is
    // disconnected while both still exist.
    QObject::disconnect(counting);
    state.counters["regenerations"] = regenerations;
    state.counters["slowest_frame_ms"] = slowest;
}

} // namespace

// Manual time counts only what SetIterationTime reports, which leaves out the waits between
// presses. The iteration count is fixed, so the library does not search for one.
BENCHMARK(BM_SharePressToPngWritten)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TenTypedAmountCharacters)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The window's setup clears the default QSettings, so the store chosen here has to be one that
    // may be wiped.
    return bench_support::runQuickBenchmarks(argc, argv, bench_support::Store::OwnSettings,
                                             bench_support::Display::XServer);
}
