// SPDX-License-Identifier: MIT
#include "buying_column.h"

#include "buying_panel_design.h"
#include "buying_panel_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QString qt_text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

Buying_column::Buying_column(QWidget *parent) : QWidget(parent), view(new Buying_panel_view(this))
{
    setObjectName(QStringLiteral("buying_column"));
    setFixedWidth(fixed_width());
}

int Buying_column::fixed_width() { return design::buying_panel::width + 2 * Buying_panel_view::margin; }

int Buying_column::text_left() const { return Buying_panel_view::margin; }

// A heading, and a labelled field for each of the transformer's figures and
// for the mains' voltage, in the panel's font.
void Buying_column::make_fields(QWidget *previous)
{
    namespace words = design::buying_panel;
    fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("own_transformer"));
    fields->setFont(view->font());
    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(qt_text(words::own_heading).toHtmlEscaped()));
    grid->addWidget(heading, 0, 0, 1, 3);
    const auto add_field = [&](std::string_view name, const QString &object_name) {
        auto *label = new QLabel(qt_text(name));
        auto *edit = new QLineEdit;
        edit->setObjectName(object_name);
        edit->setFixedWidth(QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("0000000000")));
        label->setBuddy(edit);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        QWidget::setTabOrder(previous, edit);
        previous = edit;
        return edit;
    };
    for (std::size_t field = 0; field < own_transformer_fields.size(); ++field)
        own_transformer_fields[field] =
            add_field(words::own_fields[field], QStringLiteral("own_transformer_%1").arg(field));
    // The mains' voltage: blank, the usual, which it shows.
    mains_field = add_field(words::mains_field, QStringLiteral("mains_volts"));
    mains_field->setPlaceholderText(QString::number(words::default_mains_volts));
    grid->setColumnStretch(2, 1);
    QWidget::setTabOrder(previous, view);
    fields->setFixedWidth(design::buying_panel::width);
    fields->setFixedHeight(fields->sizeHint().height());
    fields->show();
    lay_out();
}

std::array<std::string, 3> Buying_column::own_transformer_texts() const
{
    std::array<std::string, 3> texts;
    for (std::size_t field = 0; field < texts.size(); ++field)
        if (own_transformer_fields[field])
            texts[field] = own_transformer_fields[field]->text().toStdString();
    return texts;
}

std::string Buying_column::mains_text() const { return mains_field ? mains_field->text().toStdString() : std::string(); }

void Buying_column::show_panel(const Buying_panel &panel)
{
    view->show_panel(panel);
    lay_out();
}

// The fields, then the panel, its text where theirs begins: the view keeps
// room around its text for the focus ring.
void Buying_column::lay_out()
{
    constexpr int margin = Buying_panel_view::margin;
    int top = 0;
    if (fields) {
        fields->move(margin, margin);
        top = fields->height() + design::buying_panel::gap;
    }
    view->setGeometry(0, top, width(), view->heightForWidth(width()));
    const int height = view->geometry().bottom() + 1;
    if (height != this->height()) {
        setFixedHeight(height);
        emit height_changed();
    }
}
