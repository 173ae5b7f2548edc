// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: what the group makes of the grams offered, by the kind's grade
// and the mass discount, and what the deal does to the day's takings, the
// stock, the reputation and the recommendations.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "shop/shopwindow.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include <algorithm>

namespace {

// The mass discount: the group expects more grams per Gulden the more it spends.
double massDiscount(double orderValue)
{
    struct Step {
        double upTo, factor;
    };
    static constexpr Step ladder[] = {{0, 1.0},    {50, 0.9},   {100, 1.0},  {150, 1.1},  {200, 1.15},
                                      {300, 1.2},  {400, 1.3},  {500, 1.4},  {700, 1.5},  {900, 1.6},
                                      {1200, 1.7}, {1500, 1.8}, {2000, 1.9}};
    for (const Step& s : ladder)
        if (orderValue <= s.upTo)
            return s.factor;
    return 2.0;
}

} // namespace

// The grams on one side as the deal can hand them over. The buttons keep the
// field within the chosen kind's stock; this holds whatever else happened:
// never more than the kind on the chosen row holds, nothing without a row.
double TForm7::offered(const Side& side) const
{
    const int row = side.names->currentRow();
    if (row < 0 || row >= int(side.kinds->size()))
        return 0;
    const double stock = StrainCatalogue[(*side.kinds)[size_t(row)]].stock;
    return std::clamp(side.grams->text().toDouble(), 0.0, std::max(stock, 0.0));
}

void TForm7::Button1Click()
{
    autocentre();
    shopMayClose = true;
    // The sides asked for are what the group wants, whatever a click in an
    // empty list did to the amount fields.
    grassAsked = game.customerWantsGrass >= 1;
    pieceAsked = game.customerWantsPiece >= 1;
    if (grassAsked)
        Form8->Memo1->add(QStringLiteral("-You gave ") + num(offered(grassSide())) + QStringLiteral("g grass."));
    if (pieceAsked)
        Form8->Memo1->add(QStringLiteral("-You gave ") + num(offered(pieceSide())) + QStringLiteral("g piece."));

    orderValue = game.customerWantsGrass + game.customerWantsPiece;
    volumeFactor = massDiscount(orderValue);

    if (grassAsked) {
        evaluateGrass();
    } else {
        grassAccepted = true;
        grassVerdict = 1;
        grassGiven = grassRequired = 0;
    }
    if (pieceAsked) {
        evaluatePiece();
    } else {
        pieceAccepted = true;
        pieceVerdict = 1;
        pieceGiven = pieceRequired = 0;
    }
    // Both sides falling short is a rejection too, by the worse of the two.
    if (grassAccepted && pieceAccepted)
        completeDeal();
    else
        rejectDeal();
    closeForm();
}

void TForm7::evaluate(const Side& side, double wants, double& required, double& given, int32_t& verdict, bool& accepted)
{
    // With no kind chosen on a side the group asked for, it asks for a
    // quantity nobody can give (999999, 9999.99 g once divided): whatever is
    // offered, that side is a joke.
    const int row = side.names->currentRow();
    required = row != -1 ? side.grade->row(row).toDouble() * volumeFactor * wants : 999999;
    if (required != 0)
        required /= 100;
    given = offered(side);
    if (atLeast(given, required))
        verdict = 1;
    else if (side.grass ? atLeast(0.2 * required, given) : given <= 0)
        verdict = 4; // a joke; for Piece only nothing at all is
    else if (atLeast(0.8 * required, given))
        verdict = 3;
    else
        verdict = 2;
    accepted = verdict == 1;
    if (verdict > 1)
        showmessage(side.grass ? QStringLiteral("It was too little Grass.") : QStringLiteral("It was too little Piece."));
}

void TForm7::evaluateGrass()
{
    evaluate(grassSide(), game.customerWantsGrass, grassRequired, grassGiven, grassVerdict, grassAccepted);
}

void TForm7::evaluatePiece()
{
    evaluate(pieceSide(), game.customerWantsPiece, pieceRequired, pieceGiven, pieceVerdict, pieceAccepted);
}

void TForm7::rejectDeal()
{
    struct Rejection {
        const char* message;
        const char* history;
        int32_t above, loss; // the loss when reputation is above `above`; otherwise all of it
    };
    static constexpr Rejection rejections[3] = {
        {"The proposal was not good enough to them. They leave.",
         "-Your proposal was not good enough! They left your shop.", 2, 1},
        {"They were insulted by your proposal and left the shop",
         "-You made a proposal that insulted them! They left your shop.", 3, 3},
        {"Shall that be a joke??? They leave your shop with a big FUCK YOU!",
         "-What was that! They left your shop with a big FUCK YOU.", 5, 5},
    };
    const int32_t worse = std::max(grassVerdict, pieceVerdict);
    if (worse < 2)
        return;
    const Rejection& r = rejections[std::min(worse, 4) - 2];
    showmessage(QString::fromLatin1(r.message));
    Form8->Memo1->add(QString::fromLatin1(r.history));
    game.reputation = game.reputation > r.above ? game.reputation - r.loss : 0;
}

void TForm7::completeDeal()
{
    // Each side's grams come out of the kind shown on the chosen row.
    auto takeOut = [](const std::vector<int>& kinds, int row, double grams) {
        if (grams > 0 && row >= 0 && row < int(kinds.size()))
            StrainCatalogue[kinds[size_t(row)]].stock -= grams;
    };
    takeOut(grassKinds, ListBox1->currentRow(), grassGiven);
    takeOut(pieceKinds, ListBox2->currentRow(), pieceGiven);

    gramsGiven = grassGiven + pieceGiven;
    game.gramsSoldTotal += gramsGiven;
    // A side that asked for 500 g or more counts nothing towards what the group
    // expected: the grams given then weigh all the more in its mood.
    gramsExpected = (pieceRequired < 500 ? pieceRequired : 0) + (grassRequired < 500 ? grassRequired : 0);
    grassRequired = pieceRequired = grassGiven = pieceGiven = 0;

    struct Mood {
        double factor;
        int32_t recommend, reputation;
        const char* message;
        const char* history;
    };
    static constexpr Mood moods[] = {
        {1.01, 0, 50, "They took it and left without a word", "-They took it and left without a word"},
        {1.04, 0, 40, "They took it and left without a word", "-They took it and left without a word"},
        {1.06, 0, 30, "They took it and left without a word", "-They took it and left without a word"},
        {1.1, 50, 25, "The deal seemed to be ok.", "-The deal seemed to be ok."},
        {1.15, 40, 20, "The deal seemed to be ok.", "-The deal seemed to be ok."},
        {1.2, 30, 15, "The deal seemed to be ok.", "-The deal seemed to be ok."},
        {1.25, 20, 13, "The deal seemed to be ok.", "-The deal seemed to be ok."},
        {1.3, 15, 12, "They seemed to feel comfortable.", "-They seemed to feel comfortable."},
        {1.35, 10, 11, "They seemed to feel comfortable.", "-They seemed to feel comfortable."},
        {1.4, 9, 10, "They left and said: See you!", "-They left and said: See you!"},
        {1.45, 8, 8, "They left and said: See you!", "-They left and said: See you!"},
        {1.5, 7, 7, "They left and said: See you!", "-They left and said: See you!"},
        {1.6, 6, 7, "They left smiling and said: See you!", "-They left smiling and said: See you soon!"},
        {1.7, 5, 6, "They left smiling and said: See you soon!", "-They left smiling and said: See you soon!"},
        {1.8, 5, 5, "They left smiling and said: See you soon!", "-They left smiling and said: See you soon!"},
        {1.9, 5, 4, "They left smiling and said: See you soon!", "-They left smiling and said: See you soon!"},
        {2.4, 5, 3, "They were so happy, they will come back", "They were so happy, they will come back"},
    };
    QString message = QStringLiteral("They took it and left without a word");
    QString history = QStringLiteral("-They took it and left without a word");
    recommendDivisor = 0;
    reputationDivisor = 0;
    for (const Mood& m : moods) {
        if (gramsGiven > gramsExpected * m.factor + kTolerance) {
            recommendDivisor = m.recommend;
            reputationDivisor = m.reputation;
            message = QString::fromLatin1(m.message);
            history = QString::fromLatin1(m.history);
        }
    }
    gramsExpected = 0;
    showmessage(message);
    Form8->Memo1->add(history);

    // The draws are whole numbers: below 1.8 means 0 or 1, below 2.9 means 0,
    // 1 or 2, below 0.8 means 0.
    if (recommendDivisor != 0 && Random(recommendDivisor) < 1.8)
        game.recommendations += 1;
    if (reputationDivisor != 0) {
        if (Random(reputationDivisor) < 2.9)
            game.reputation += 1;
        if (Random(reputationDivisor) < 0.8)
            game.reputation += 1;
    }
    game.dayIncome += game.customerWantsGrass + game.customerWantsPiece;
}

void TForm7::Button2Click()
{
    autocentre();
    shopMayClose = true;
    showmessage(QStringLiteral("They were sad, but you were true."));
    Form8->Memo1->add(QStringLiteral("  You told them that you do not have enough."));
    game.reputation = game.reputation > 2 ? game.reputation - 1 : 0;
    closeForm();
}
