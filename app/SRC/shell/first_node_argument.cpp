// The window's `--connect-to-node` option.

#include "SRC/shell/first_node_argument.h"

QString FirstNodeArgument::address(const QStringList& arguments) {
    const QString option = QString::fromLatin1(kOption);
    QString value;
    if (arguments.size() == 3 && arguments.at(1) == option)
        value = arguments.at(2);
    else if (arguments.size() == 2 && arguments.at(1).startsWith(option + '='))
        value = arguments.at(1).mid(option.size() + 1);
    else
        return {};
    // An address is one word; the node checks its form when it stores it.
    value = value.trimmed();
    if (value.isEmpty() || value.startsWith('-') || value.contains(QChar(' '))) return {};
    return value;
}

bool FirstNodeArgument::isWindowCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc && i < 4; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return argc <= 3 && !address(arguments).isEmpty();
}
