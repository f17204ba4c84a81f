// QML calls the storage page's 64-bit methods as the page does: the free
// space check, a local file's size, an export with its size and the store's
// limit.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include "SRC/client/client_controller.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "storage_fixture.h"

using storage_test::StorageNode;

// Puts one 12-byte document into a node's store, hands the filter model and the controller to a
// QML engine as context properties, and lets the bindings of a small object make the calls.
// Results come back as properties of that object, and the export is checked by its message and the
// written file. The listing has to finish first, because the export reads row 0 and its size from
// the model.
TEST(StorageQml, SizesCrossTheQmlBoundary) {
    StorageNode n;
    ASSERT_TRUE(n.upload("doc.txt", "twelve bytes"));
    DfsFileFilterModel files(&n.node(), 0);
    files.jumpToFolder(n.mainText());
    files.waitForListing();
    ClientController controller;
    controller.setNode(&n.node());
    const auto big = n.folder() / "big.bin";
    // 4294967296 is 2^32, so a size cut to 32 bits would come back as 1705032704 and fail the
    // comparison.
    storage_test::sparseFile(big, 6000000000ull); // beyond 32 bits
    const auto out = n.folder() / "out";
    std::filesystem::create_directories(out);
    // Must exist before the component is created: the export runs, and reports, during creation.
    QSignalSpy messages(&files, &DfsFileFilterModel::message);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("dfsFileFilterModel", &files);
    engine.rootContext()->setContextProperty("uiController", &controller);
    engine.rootContext()->setContextProperty("bigFile", QString::fromStdString(big.string()));
    engine.rootContext()->setContextProperty("outFolder", QString::fromStdString(out.string()));
    QQmlComponent component(&engine);
    // The tooMuch figure stays under 2^63 (about 9.22e18), so it still fits a signed 64-bit
    // argument.
    component.setData(R"(
import QtQml
QtObject {
    property var size: dfsFileFilterModel.fileSize(bigFile)
    property bool enough: dfsFileFilterModel.hasEnoughDiskSpace(1024)
    property bool tooMuch: dfsFileFilterModel.hasEnoughDiskSpace(9000000000000000000)
    property var limit: uiController.currentDfsLimit()
    Component.onCompleted: dfsFileFilterModel.exportFile(0, outFolder, dfsFileFilterModel.get(0).size)
}
)",
                      QUrl("qrc:/storage_test.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(root->property("size").toLongLong(), 6000000000LL);
    EXPECT_TRUE(root->property("enough").toBool());
    EXPECT_FALSE(root->property("tooMuch").toBool());
    EXPECT_EQ(root->property("limit").toULongLong(), DfsController::default_max_size);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "File exported");
    EXPECT_EQ(node_test::read_text(out / "doc.txt"), "twelve bytes");
}
