import QtQuick
import QtTest
MainWindowCase { name: "x" }
