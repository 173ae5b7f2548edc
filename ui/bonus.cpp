// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bonus.h"
#include "core/gamefiles.h"
#include "core/gamestate.h"
#include "scores/highscore.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString kBonusKey = QStringLiteral("r4t8j206");
const QString kTrainingWord = QStringLiteral("TESTRUN");

QByteArray bonusPicture()
{
    QFile file(QStringLiteral(":/assets/bonus.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// --- the bonus picture

TForm27::TForm27() : GameWindow(QStringLiteral("Bonus Background Size Picture"))
{
    Image1 = new Picture(QStringLiteral("bonus"), QSize(249, 185));
    Memo1 = new Memo;
    Memo1->setLines({QStringLiteral("You got the"), QStringLiteral("Bonus Background Picture !"),
                     QStringLiteral("(1024x768)"), QString(), QStringLiteral("You can use it as you like."),
                     QStringLiteral("For example as "), QStringLiteral("Desktop-Background."),
                     QStringLiteral("(any changes are not allowed!)")});
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int widest = 0;
    for (const QString& line : Memo1->lines())
        widest = std::max(widest, Memo1->fontMetrics().horizontalAdvance(line));
    Memo1->setFixedSize(widest + 30, 185);
    Button1 = new QPushButton(QStringLiteral("Save to file"));
    Button1->setDefault(true);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->addWidget(Image1, 0, 0);
    grid->addWidget(Memo1, 0, 1);
    grid->addWidget(Button1, 1, 0, 1, 2, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TForm27::Button1Click);
}

void TForm27::Button1Click()
{
    // The dialog may wander to other folders; the game's own files are found
    // again only from its own folder, so it goes back there whatever happens.
    const QString home = QDir::currentPath();
    // A name typed without the picture's suffix gets it inside the dialog,
    // which then asks before it replaces a picture of that name.
    const QString target = savefilename(QStringLiteral("weed.jpg"), QStringLiteral("Bilddatei (*.jpg)"), QStringLiteral("jpg"));
    QDir::setCurrent(home);
    if (target.isEmpty())
        return; // cancelled: no file, and the picture stays on offer
    const QString own = gameFileNamed(target);
    if (!own.isEmpty()) {
        showmessage(QStringLiteral("That is %1 itself. Please choose another name for the picture.").arg(own));
        return;
    }

    // The picture as it is stored, byte for byte; a failed save leaves no
    // partial file behind and the old file, if there was one, as it was.
    const QByteArray bytes = bonusPicture();
    QString error;
    if (bytes.isEmpty())
        error = QStringLiteral("the picture is missing from the program");
    if (bytes.isEmpty() || !saveWhole(target, bytes, error, SaveTo::AsNamed)) {
        showmessage(QStringLiteral("The picture %1 cannot be saved (%2).").arg(QDir::toNativeSeparators(target), error));
        return;
    }
    showmessage(QStringLiteral("Saved as : ") + target);
    closeForm();
}

// --- the key check

TForm32::TForm32() : GameWindow(QStringLiteral("Keycheck"))
{
    Label1 = new QLabel(QStringLiteral("Enter the secret key : "));
    Edit1 = new QLineEdit;
    Edit1->setMinimumWidth(160);
    Label1->setBuddy(Edit1);
    Label2 = new QLabel(QStringLiteral("You have to reach the MouseMaster Level (130+) at"));
    Label3 = new QLabel(QStringLiteral("the Joint Building Contest to get the secret key."));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->setRowMinimumHeight(1, 8);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(Label3, 3, 0, 1, 2);
    setFocusProxy(Edit1);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm32::Edit1Change);
}

void TForm32::Edit1Change()
{
    // No word for a wrong key, and no limit on tries.
    if (Edit1->text() != kBonusKey)
        return;
    Form27->centreOnScreen();
    showmodal(Form27);
    closeForm();
}

void TForm2::BonusBackgroundPicture1Click()
{
    // Centred over the main window.
    Form32->adjustSize();
    const QRect over = frameGeometry();
    Form32->move(over.center() - QPoint(Form32->width() / 2, Form32->height() / 2));
    // A key left in the field from the last time comes up selected (a dialog
    // gives its first field focus as the Tab key does), so typing replaces it.
    Form32->Edit1->setFocus();
    showmodal(Form32);
}

// --- the training mode

TForm43::TForm43() : GameWindow(QStringLiteral("Training-Mode"))
{
    Edit1 = new CapitalsField;
    Edit1->setMinimumWidth(220);
    auto* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(Edit1);
    setFocusProxy(Edit1);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm43::Edit1Change);
}

void TForm43::Edit1Change()
{
    if (Edit1->text() != kTrainingWord)
        return;
    // The window stays open after either message until the player closes it.
    if (game.daysLeft > 1) {
        game.daysLeft = 100000.0;
        game.trainingMode = 1;
        Form2->setupscreen(); // the days field shows the new count at once
        showmessage(QStringLiteral("You will have unlimited days + be free from Mafias rising Tax. "
                                   "IT IS NO MORE POSSIBLE TO GET A HIGHSCORE !!!"));
    } else {
        showmessage(QStringLiteral("You must have more than 1 Day left to start the Training Mode!!!"));
    }
}

void TForm2::TrainingMode1Click()
{
    if (game.trainingMode == 1)
        return;
    Form43->centreOnScreen();
    showmodal(Form43);
}
