// SPDX-License-Identifier: GPL-3.0-or-later
// Precompiled header for the game library: the Qt pieces nearly every file uses.
#pragma once
#include <QString>
#include <QStringList>
#include <QDialog>
#include <QWidget>
#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QTimer>
#include <QLayout>
#include <functional>
#include <cmath>
#include <cstdint>
