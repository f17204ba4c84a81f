/*
 * Hands the parent to QObject, so a non-null parent owns the helper.
 */
#include "SRC/statusbarhelper.h"

StatusBarHelper::StatusBarHelper(QObject* parent) : QObject(parent) {}
