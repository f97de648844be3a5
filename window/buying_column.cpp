// SPDX-License-Identifier: MIT
#include "buying_column.h"

#include "buying_panel.h"
#include "buying_panel_design.h"
#include "buying_panel_view.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

namespace words = design::buying_panel;

QString qt_text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Between the line's buttons and its text.
constexpr int bar_spacing = 8;
// Above a heading of the fields that follows others.
constexpr int heading_gap = 6;

// What fields hold; blank before they are made.
template <std::size_t count> std::array<std::string, count> texts_of(const std::array<QLineEdit *, count> &fields)
{
    std::array<std::string, count> texts;
    for (std::size_t field = 0; field < count; ++field)
        if (fields[field])
            texts[field] = fields[field]->text().toStdString();
    return texts;
}

} // namespace

// The line's text and the panel at start; its buttons and the fields once
// the first frame is painted.
Buying_column::Buying_column(QWidget *parent)
    : QWidget(parent), bar(new QWidget(this)), shopping(new QLabel(bar)), view(new Buying_panel_view(this))
{
    setObjectName(QStringLiteral("buying_column"));
    shopping->setObjectName(QStringLiteral("buying_line"));
    shopping->setTextFormat(Qt::PlainText);
    shopping->setWordWrap(true);
    shopping->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shopping->setText(qt_text(words::before_first_press));
    set_width(panel_width());
}

int Buying_column::panel_width() { return words::width + 2 * Buying_panel_view::margin; }

int Buying_column::text_left() const { return Buying_panel_view::margin; }

void Buying_column::set_width(int width)
{
    if (width == this->width())
        return;
    setFixedWidth(width);
    lay_out();
}

// The line's two buttons, and a heading and a labelled field for each of
// the transformer's figures and for the mains' voltage, then a heading and
// the regulator's kind, output and air, in the panel's font.
void Buying_column::make_fields(QWidget *previous)
{
    const QFont font = view->font();
    shopping->setFont(font);
    show_all = new QPushButton(QStringLiteral("%1 (%2)").arg(qt_text(words::show_all), qt_text(words::show_all_key)), bar);
    show_all->setObjectName(QStringLiteral("show_all"));
    save_pdf = new QPushButton(qt_text(words::save_pdf), bar);
    save_pdf->setObjectName(QStringLiteral("save_pdf"));
    save_pdf->setEnabled(!view->panel().rows.empty());
    for (QPushButton *button : {show_all, save_pdf}) {
        button->setFont(font);
        button->setAutoDefault(false);
        button->show();
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    connect(show_all, &QPushButton::clicked, this, &Buying_column::show_all_requested);
    connect(save_pdf, &QPushButton::clicked, this, &Buying_column::save_pdf_requested);

    fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("own_transformer"));
    fields->setFont(font);
    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // A heading after fields stands a little apart from them.
    const auto add_heading = [&](std::string_view text) {
        auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(qt_text(text).toHtmlEscaped()));
        if (grid->count() > 0)
            heading->setContentsMargins(0, heading_gap, 0, 0);
        grid->addWidget(heading, grid->rowCount(), 0, 1, 3);
    };
    const auto add_labelled = [&](std::string_view name, QWidget *field, int columns) {
        auto *label = new QLabel(qt_text(name));
        label->setBuddy(field);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1, 1, columns, Qt::AlignLeft);
        QWidget::setTabOrder(previous, field);
        previous = field;
    };
    const auto add_field = [&](std::string_view name, const QString &object_name) {
        auto *edit = new QLineEdit;
        edit->setObjectName(object_name);
        edit->setFixedWidth(QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("0000000000")));
        add_labelled(name, edit, 1);
        return edit;
    };
    add_heading(words::own_heading);
    for (std::size_t field = 0; field < own_transformer_fields.size(); ++field)
        own_transformer_fields[field] =
            add_field(words::own_fields[field], QStringLiteral("own_transformer_%1").arg(field));
    // The mains' voltage: blank, the usual, which it shows.
    mains_field = add_field(words::mains_field, QStringLiteral("mains_volts"));
    mains_field->setPlaceholderText(QString::number(words::default_mains_volts));
    // The regulator: its kind first, "nessuno" until one is picked, as
    // options of one group, two to a row (a combo box would cost the window
    // half a megabyte of memory, options nearly nothing); the air blank for
    // inside a box, which it shows.
    add_heading(words::regulator_heading);
    auto *kinds = new QGroupBox(qt_text(words::regulator_kind_field));
    kinds->setObjectName(QStringLiteral("regulator_kind"));
    kinds->setFlat(true);
    grid->addWidget(kinds, grid->rowCount(), 0, 1, 3);
    auto *options = new QGridLayout(kinds);
    options->setContentsMargins(0, 0, 0, 0);
    options->setVerticalSpacing(0);
    regulator_kinds = new QButtonGroup(kinds);
    for (std::size_t kind = 0; kind < words::regulator_kinds.size(); ++kind) {
        auto *option = new QRadioButton(qt_text(words::regulator_kinds[kind]));
        option->setObjectName(QStringLiteral("regulator_kind_%1").arg(kind));
        option->setChecked(kind == 0);
        regulator_kinds->addButton(option, static_cast<int>(kind));
        options->addWidget(option, static_cast<int>(kind / 2), static_cast<int>(kind % 2));
        QWidget::setTabOrder(previous, option);
        previous = option;
    }
    for (std::size_t field = 0; field < regulator_fields.size(); ++field)
        regulator_fields[field] = add_field(words::regulator_fields[field], QStringLiteral("regulator_%1").arg(field));
    regulator_fields[1]->setPlaceholderText(QString::number(words::default_air_celsius));
    grid->setColumnStretch(2, 1);
    QWidget::setTabOrder(previous, view);
    fields->setFixedWidth(words::width);
    fields->setFixedHeight(fields->sizeHint().height());
    fields->show();
    lay_out();
}

std::array<std::string, 3> Buying_column::own_transformer_texts() const { return texts_of(own_transformer_fields); }

std::string Buying_column::mains_text() const { return mains_field ? mains_field->text().toStdString() : std::string(); }

int Buying_column::regulator_kind() const { return regulator_kinds ? regulator_kinds->checkedId() : 0; }

std::array<std::string, 2> Buying_column::regulator_texts() const { return texts_of(regulator_fields); }

std::array<QLineEdit *, 6> Buying_column::side_fields() const
{
    return {own_transformer_fields[0], own_transformer_fields[1], own_transformer_fields[2],
            mains_field,               regulator_fields[0],       regulator_fields[1]};
}

// The line says what to buy, or what the panel will hold; after a failure,
// what the notice says, or what a press would show.
void Buying_column::show_panel(const Buying_panel &panel)
{
    view->show_panel(panel);
    stale = false;
    const std::string &line = !panel.shopping.empty() ? panel.shopping
                              : !panel.notice.empty() ? panel.notice
                                                      : std::string(words::before_first_press);
    shopping->setText(QString::fromStdString(line));
    if (save_pdf)
        save_pdf->setEnabled(!panel.rows.empty());
    lay_out();
}

void Buying_column::mark_stale()
{
    if (stale || view->panel().rows.empty())
        return;
    stale = true;
    shopping->setText(qt_text(words::stale));
    lay_out();
}

// The line on top, as wide as the column; below it the fields, then the
// panel, its text where theirs begins: the view keeps room around its text
// for the focus ring.
void Buying_column::lay_out()
{
    constexpr int margin = Buying_panel_view::margin;
    const int line_width = width() - 2 * margin;
    int text_left = margin, bar_height = 0;
    for (QPushButton *button : {show_all, save_pdf})
        if (button) {
            button->adjustSize();
            button->move(text_left - margin, 0);
            text_left += button->width() + bar_spacing;
            bar_height = std::max(bar_height, button->height());
        }
    const int text_width = line_width - (text_left - margin);
    shopping->setGeometry(text_left - margin, 0, text_width, shopping->heightForWidth(text_width));
    bar_height = std::max(bar_height, shopping->height());
    // The text centred on the buttons' line where it takes one.
    if (shopping->height() < bar_height)
        shopping->move(shopping->x(), (bar_height - shopping->height()) / 2);
    bar->setGeometry(margin, margin, line_width, bar_height);
    int top = margin + bar_height + words::gap / 2;
    if (fields) {
        fields->move(margin, top);
        top += fields->height() + words::gap;
    }
    view->setGeometry(0, top - margin, panel_width(), view->heightForWidth(panel_width()));
    const int height = view->geometry().bottom() + 1;
    if (height != this->height()) {
        setFixedHeight(height);
        emit height_changed();
    }
}
