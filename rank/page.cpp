// SPDX-License-Identifier: GPL-3.0-or-later
#include "rank/page.h"
#include "core/numbers.h"
#include "rank/ranking.h"
#include "ui/kit/palette.h"
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Writes `rgb` in base 16, zero-padded to at least six digits and prefixed with '#', so 0x3a0
// gives "#0003a0". A value above 0xffffff is not cut and gives more than six digits.
QString colour(unsigned rgb)
{
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

// An empty name still gives the cell visible text. The fixed text goes through escapeHtml along
// with every other name.
QString shownName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("(no name)") : name;
}

void appendRows(QString& html, const std::vector<RankedEntry>& entries, const QString& mark)
{
    for (const RankedEntry& e : entries) {
        // The isEmpty check matters: with an empty mark, every entry whose coded line is also
        // empty would otherwise be marked. With a mark, at most the rows carrying that exact coded
        // line get the "new" class.
        const bool marked = !mark.isEmpty() && e.scoreLine == mark;
        html += marked ? QStringLiteral("<tr class=\"new\">") : QStringLiteral("<tr>");
        html += QStringLiteral("<td class=\"num\">%1</td>").arg(e.rank);
        // The name comes from a submitted score file, so it is escaped. It sits in a bdi so
        // right-to-left text does not reorder the neighbouring cells.
        html += QStringLiteral("<td><bdi>%1</bdi></td>").arg(escapeHtml(shownName(e.name)));
        html += QStringLiteral("<td class=\"num\">%1</td>").arg(num(e.score));
        html += QStringLiteral("<td class=\"num\">%1 kg</td>").arg(num(e.dopeSold));
        // Date and time are joined by a space and trimmed. A date "X" with an empty time gives
        // "X", not "X ".
        html += QStringLiteral("<td class=\"date\">%1</td>")
                    .arg(escapeHtml((e.date + QLatin1Char(' ') + e.time).trimmed()));
        html += QStringLiteral("</tr>\n");
    }
}

void appendTable(QString& html, const std::vector<RankedEntry>& entries, const QString& mark, const QString& id,
                 const QString& caption)
{
    // The id and the caption go in as given, without escapeHtml. The callers in this file pass
    // only fixed text for them.
    html += QStringLiteral("<div class=\"scroll\"><table class=\"scores\" id=\"%1\">\n").arg(id);
    html += QStringLiteral("<caption>%1</caption>\n").arg(caption);
    // These five header cells must stay in the order of the five cells appendRows writes. The
    // "num" and "date" classes match the cell classes, which the style sheet right-aligns or hides
    // on narrow screens.
    html += QStringLiteral("<thead><tr><th scope=\"col\" class=\"num\">Rank</th><th scope=\"col\">Name</th>"
                           "<th scope=\"col\" class=\"num\">Gulden</th><th scope=\"col\" class=\"num\">Dope sold</th>"
                           "<th scope=\"col\" class=\"date\">Played</th></tr></thead>\n<tbody>\n");
    appendRows(html, entries, mark);
    html += QStringLiteral("</tbody></table></div>\n");
}

// Carries the same fields as a table row, plus the time of entry as ISO text. The name is neither
// escaped nor passed through shownName: JSON quoting is left to QJsonDocument, and an empty name
// stays empty here.
QJsonObject entryObject(const RankedEntry& e)
{
    QJsonObject o;
    o.insert(QStringLiteral("rank"), e.rank);
    o.insert(QStringLiteral("name"), e.name);
    o.insert(QStringLiteral("score"), e.score);
    o.insert(QStringLiteral("dopeSold"), e.dopeSold);
    o.insert(QStringLiteral("date"), (e.date + QLatin1Char(' ') + e.time).trimmed());
    o.insert(QStringLiteral("entered"), isoTime(e.entered));
    return o;
}

} // namespace

// Copies each UTF-16 unit, replacing only the five characters that can open markup or close a
// quoted attribute, so "a<b" becomes "a&lt;b". The reserve is a lower bound: each replacement
// grows the output by three to five units.
QString escapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

// Converting in UTC keeps the text independent of the server's time zone. Qt::ISODate writes whole
// seconds with a trailing Z, so 1500 ms and 1000 ms give the same text.
QString isoTime(qint64 msSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch, Qt::UTC).toString(Qt::ISODate);
}

// Builds the whole document in one QString and converts it to UTF-8 once at the end. The 32 KiB
// reserve lets the appends for a full board rarely reallocate.
std::string renderPage(const Board& board, const PageNote& note)
{
    QString html;
    html.reserve(32 * 1024);
    html += QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>HerbHustle · The Internet Top 100</title>\n"
        "<link rel=\"stylesheet\" href=\"/style.css\">\n"
        "<link rel=\"icon\" type=\"image/png\" href=\"/icon.png\">\n</head>\n<body>\n"
        "<header>\n<img class=\"logo\" src=\"/logo.jpg\" srcset=\"/logo.jpg 1x, /logo@2x.jpg 2x\" "
        "width=\"385\" height=\"33\" alt=\"HerbHustle\">\n"
        "<h1>The Internet Top 100</h1>\n"
        "<p class=\"tagline\">The best coffee shops of all time, each score checked from its score file.</p>\n"
        "</header>\n<main>\n");
    // An Entered note gets role "status" and a Refused note role "alert"; Kind::None adds no
    // paragraph. The id "note" is the fragment that the server's redirect after an entry points
    // at.
    if (note.kind == PageNote::Kind::Entered)
        html += QStringLiteral("<p class=\"note entered\" id=\"note\" role=\"status\">%1</p>\n").arg(escapeHtml(note.text));
    else if (note.kind == PageNote::Kind::Refused)
        html += QStringLiteral("<p class=\"note refused\" id=\"note\" role=\"alert\">%1</p>\n").arg(escapeHtml(note.text));

    // The form posts multipart data to "/". Its field name "scorefile" is the one the server's
    // POST handlers look up.
    html += QStringLiteral(
        "<section class=\"enter\" aria-labelledby=\"enter-title\">\n"
        "<h2 id=\"enter-title\">Enter your score</h2>\n"
        "<p>At the end of a good game, press <b>Save</b> in the window <b>GHV2 INTERNET TOP 100</b> and keep "
        "the file (<code>nistory.txt</code>). Then choose it here:</p>\n"
        "<form method=\"post\" action=\"/\" enctype=\"multipart/form-data\">\n"
        "<label for=\"scorefile\">Your score file</label>\n"
        "<input type=\"file\" id=\"scorefile\" name=\"scorefile\" accept=\".txt,text/plain\" required>\n"
        "<button type=\"submit\">Enter my score</button>\n"
        "</form>\n</section>\n");

    html += QStringLiteral("<section aria-labelledby=\"top-title\">\n<h2 id=\"top-title\">Top 100</h2>\n");
    // An empty best list gives a sentence instead of an empty table. The latest section below is
    // left out entirely when it is empty.
    if (board.best.empty())
        html += QStringLiteral("<p class=\"empty\">No scores yet: yours can be the first.</p>\n");
    else
        appendTable(html, board.best, note.markLine, QStringLiteral("top"), QStringLiteral("The best 100 of all time"));
    html += QStringLiteral("</section>\n");

    if (!board.latest.empty()) {
        html += QStringLiteral("<section aria-labelledby=\"latest-title\">\n<h2 id=\"latest-title\">Latest entries</h2>\n");
        // The same markLine goes to both tables, so a new entry is highlighted in each list it
        // appears in. The caption's count follows kLatestSize.
        appendTable(html, board.latest, note.markLine, QStringLiteral("latest"),
                    QStringLiteral("The %1 entered last").arg(kLatestSize));
        html += QStringLiteral("</section>\n");
    }
    // The footer links to /api/top, whose body renderTopJson produces.
    html += QStringLiteral("</main>\n<footer><p>HerbHustle · Internet Top 100 · "
                           "<a href=\"/api/top\">the list as JSON</a></p></footer>\n</body>\n</html>\n");
    return html.toStdString();
}

// Takes entries in the order of `best` until `limit` are in. A limit of zero or less gives "[]",
// and a limit above the list's length gives the whole list.
std::string renderTopJson(const std::vector<RankedEntry>& best, int limit)
{
    QJsonArray list;
    for (const RankedEntry& e : best) {
        if (list.size() >= limit)
            break;
        list.append(entryObject(e));
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact).toStdString();
}

// QJsonDocument quotes and escapes `reason`, so any text can be passed.
std::string errorJson(const QString& reason)
{
    QJsonObject o;
    o.insert(QStringLiteral("error"), reason);
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Holds only rank, name and score, fewer fields than the entries of renderTopJson.
std::string enteredJson(const RankedEntry& e)
{
    QJsonObject o;
    o.insert(QStringLiteral("rank"), e.rank);
    o.insert(QStringLiteral("name"), e.name);
    o.insert(QStringLiteral("score"), e.score);
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// The sheet is built once, on the first call, as a function-local static, so the returned
// reference stays valid for the rest of the program. Each multi-argument arg replaces the
// lowest-numbered markers still present, and every copy of the same number: the first call fills
// %1 to %9, the second %10 to %13. "100%" is not followed by a digit and is left as it is.
const std::string& styleSheet()
{
    using namespace palette;
    static const std::string css =
        QStringLiteral(R"(:root { color-scheme: dark; }
* { box-sizing: border-box; }
body { margin: 0; background: %1; color: %2; font: 16px/1.45 "DejaVu Sans", Verdana, sans-serif; }
header { background: %3; text-align: center; padding: 14px 10px 12px; border-bottom: 4px solid %4; }
.logo { max-width: 100%; height: auto; }
h1 { color: %5; font-size: 1.7rem; letter-spacing: .06em; text-transform: uppercase; margin: .35em 0 .1em; }
.tagline { margin: 0; }
main { max-width: 62rem; margin: 0 auto; padding: 4px 12px 20px; }
section { background: %6; border: 1px solid %3; border-radius: 10px; padding: 10px 14px 14px; margin: 16px 0; }
h2 { font-size: 1.25rem; margin: .2em 0 .5em; color: %5; }
code { background: %3; padding: 0 .3em; border-radius: 3px; }
form { display: flex; flex-wrap: wrap; gap: 8px 12px; align-items: center; }
label { font-weight: bold; }
input[type=file] { background: %7; color: %8; border: 2px solid %9; border-radius: 6px; padding: 6px; max-width: 100%; }
button { background: %10; color: #ffffff; border: 2px solid %4; border-radius: 6px; padding: 8px 18px; font: inherit; font-weight: bold; cursor: pointer; }
button:hover { background: %11; }
button:active { background: %12; }
:focus-visible { outline: 3px solid %5; outline-offset: 2px; }
.note { padding: 10px 14px; border-radius: 8px; font-weight: bold; margin: 16px 0; }
.note.entered { background: %10; color: #ffffff; border: 2px solid %4; }
.note.refused { background: %8; color: %5; border: 2px solid %5; }
.scroll { overflow-x: auto; }
table.scores { width: 100%; border-collapse: collapse; background: %7; color: %8; border-radius: 6px; overflow: hidden; }
caption { text-align: left; padding: 0 0 6px; color: %2; font-style: italic; }
th { background: %10; color: #ffffff; text-align: left; padding: 6px 8px; }
td { padding: 5px 8px; border-top: 1px solid %13; }
tbody tr:nth-child(even) { background: %2; }
.num { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
td.date { white-space: nowrap; }
bdi { overflow-wrap: anywhere; }
tr.new td { background: %5; font-weight: bold; }
.empty { font-style: italic; }
footer { text-align: center; padding: 8px 12px 20px; }
a { color: %5; }
@media (max-width: 40rem) {
  body { font-size: 15px; }
  h1 { font-size: 1.3rem; }
  section { padding: 8px 8px 10px; }
  th, td { padding: 4px 5px; }
  .date { display: none; }
}
)")
            .arg(colour(kWood), colour(kPaper), colour(kDarkWood), colour(kLeafEdge), colour(kGold), colour(kPanelWood),
                 colour(kCream), colour(kInk), colour(kTab))
            .arg(colour(kLeaf), colour(kLeafLight), colour(kLeafDark), colour(kMutedBase))
            .toStdString();
    return css;
}
