// SPDX-License-Identifier: MIT
#include "buying_panel_view.h"

#include "buying_panel_design.h"

#include "buying_panel_accessible.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>


namespace {

QString qt_text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Rich text puts these between the cells of a table, and at its end, in
// what a selection holds.
constexpr QChar cell_start(0xFDD0), table_end(0xFDD1);

// The label's text: the title, then the inputs it describes, the user's
// transformer's verdict in bold, how the design's figures lead to these, and a row
// for each figure, its label, the figure and, below it in the ink's lighter
// shade, why; or the reason there are none. Before the first press and
// after a failure, the title alone: the column's line, right above, says
// what it will hold.
QString html_of(const Buying_panel &panel, const QColor &lighter)
{
    namespace words = design::buying_panel;
    const auto escaped = [](std::string_view plain) { return qt_text(plain).toHtmlEscaped(); };
    QString html = QStringLiteral("<b>%1</b>").arg(escaped(words::title));
    for (const std::string *line : {&panel.inputs, &panel.notice, &panel.verdict, &panel.relation})
        if (!line->empty())
            html += line == &panel.verdict ? QStringLiteral("<br><b>%1</b>").arg(escaped(*line))
                                           : QStringLiteral("<br>") + escaped(*line);
    if (!panel.rows.empty()) {
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
        for (const Buying_row &row : panel.rows) {
            QString value = escaped(row.value);
            if (!row.why.empty())
                value += QStringLiteral("<br><span style=\"color:%1\">%2</span>").arg(lighter.name(), escaped(row.why));
            html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>").arg(escaped(row.label), value);
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

// A row's figure and why, as they are copied: on its line, apart by "; ".
QString cell_line(const QString &cell) { return QString(cell).replace(QChar::LineSeparator, QStringLiteral("; ")); }

} // namespace

Buying_panel_view::Buying_panel_view(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("buying_panel"));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setContentsMargins(margin, margin, margin, margin);
    install_buying_panel_accessibility();
}

void Buying_panel_view::show_panel(const Buying_panel &panel)
{
    panel_ = panel;
    ++shown_;
    // The why in the ink, a third of the way to the face: lighter, and as
    // legible as small text must be (7:1 for black on the usual grey).
    const QColor ink = palette().color(QPalette::WindowText), face = palette().color(QPalette::Window);
    const auto lighter = [&](int i, int f) { return (2 * i + f) / 3; };
    setText(html_of(panel, QColor(lighter(ink.red(), face.red()), lighter(ink.green(), face.green()),
                                  lighter(ink.blue(), face.blue()))));
    // Without an assistive technology these go nowhere, and make nothing.
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
    if (panel.empty())
        return;
    // The section's description holds what it tells; from Qt 6.8 it is
    // announced, politely.
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(this, announcement());
    announced.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announced);
#endif
}

QString Buying_panel_view::announcement() const
{
    return QString::fromStdString(buying_announcement(panel_));
}

void Buying_panel_view::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    const int w = width(), h = height();
    for (const QRect band : {QRect(0, 0, w, ring_width), QRect(0, h - ring_width, w, ring_width),
                             QRect(0, 0, ring_width, h), QRect(w - ring_width, 0, ring_width, h)})
        painter.fillRect(band, ink);
}

void Buying_panel_view::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy_selection();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Buying_panel_view::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    copy->setEnabled(hasSelectedText());
    QAction *select_all = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"));
    const QAction *chosen = menu.exec(event->globalPos());
    if (chosen == copy)
        copy_selection();
    else if (chosen == select_all)
        setSelection(0, static_cast<int>(whole_text().size()));
}

// The label's whole text as a selection holds it, from a document of the
// same rich text: where each character stands in the label.
QString Buying_panel_view::whole_text() const
{
    QTextDocument document;
    document.setHtml(text());
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    return all.selectedText();
}

// What is selected, as the page copies it: the lines of the title and the
// inputs, then a row a line, its label and its value apart by a tab. A
// selection that runs on from outside the table, or from within a cell,
// holds a mark where each cell starts, and which cells are labels is
// counted from the start of the whole text; one that runs from a cell to
// another is of whole cells, a rectangle of them, and holds their texts
// alone.
void Buying_panel_view::copy_selection() const
{
    if (!hasSelectedText())
        return;
    const QString selected = selectedText();
    QString copied;
    if (!selected.contains(cell_start) && !selected.contains(table_end)) {
        copied = cells_of(selected);
    } else {
        int cells_before = static_cast<int>(whole_text().left(selectionStart()).count(cell_start));
        bool in_table = cells_before > 0;
        for (const QChar c : selected) {
            if (c == cell_start) {
                ++cells_before;
                in_table = true;
                // The first cell of the table follows a line; a label (an odd
                // cell, counted from one) follows a row's end.
                if (!copied.isEmpty())
                    copied += cells_before % 2 == 0 ? QLatin1Char('\t') : QLatin1Char('\n');
            } else if (c == table_end) {
                in_table = false;
            } else {
                // Within a cell, its figure's line and its why's are one.
                copied += in_table && c == QChar::LineSeparator ? QStringLiteral("; ") : QString(c);
            }
        }
    }
    copied.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // The labels keep their two spaces apart from the values on the screen,
    // not in what is copied.
    copied.replace(QStringLiteral("\u00A0\u00A0\t"), QStringLiteral("\t"));
    if (copied.endsWith(QStringLiteral("\u00A0\u00A0")))
        copied.chop(2);
    QApplication::clipboard()->setText(copied);
}

// A rectangle of whole cells, each with its text, as rows; or, where the
// selection is not one, the selection itself.
QString Buying_panel_view::cells_of(const QString &selected) const
{
    QString rows;
    qsizetype at = 0;
    int last_row = -1;
    for (int row = 0; row < static_cast<int>(panel_.rows.size()); ++row)
        for (int column = 0; column < 2; ++column) {
            const Buying_row &shown = panel_.rows[row];
            const QString cell =
                column == 0 ? qt_text(shown.label) + QStringLiteral("\u00A0\u00A0")
                            : qt_text(shown.value) + (shown.why.empty() ? QString() : QChar::LineSeparator + qt_text(shown.why));
            if (!selected.mid(at).startsWith(cell))
                continue;
            if (last_row >= 0)
                rows += row == last_row ? QLatin1Char('\t') : QLatin1Char('\n');
            rows += cell_line(cell);
            at += cell.size();
            last_row = row;
        }
    return last_row >= 0 && at == selected.size() ? rows : selected;
}
