import QtQuick
import App 254.0

// The program's chooser in folder mode: it lists folders only and answers
// the folder shown when none of the list is picked (in a folder without
// subfolders, an empty home say, the folder itself can be chosen).
TarvelFileChooser {
    folderMode: true
}
