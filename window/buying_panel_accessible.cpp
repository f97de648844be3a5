// SPDX-License-Identifier: MIT
#include "buying_panel_accessible.h"

#include "buying_panel_design.h"
#include "buying_panel_view.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

namespace {

QString qt_text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A figure's cell: the figure, then why.
QString cell_text(const Buying_row &row)
{
    return qt_text(row.value) + (row.why.empty() ? QString() : QStringLiteral("; ") + qt_text(row.why));
}

// What a screen reader finds in the panel. Its parts are not widgets: each
// is an interface of its own, made when a screen reader first asks for the
// panel's children and made again after each press.
class Panel_accessible;

// A part that stands for text of the panel: its heading, one of its lines
// (inputs, notice, verdict, relation), or a cell of its table.
class Panel_text : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    Panel_text(QAccessibleInterface *parent, QAccessible::Role role, QString text, int row = -1, int column = -1)
        : parent_(parent), role_(role), text_(std::move(text)), row_(row), column_(column)
    {
    }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent_->window(); }
    QAccessibleInterface *parent() const override { return parent_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    // The panel's place: the parts are laid out by rich text, which keeps
    // their places to itself.
    QRect rect() const override { return parent_->rect(); }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface && row_ >= 0 ? static_cast<QAccessibleTableCellInterface *>(this)
                                                                    : nullptr;
    }

    // As a cell: its row's label is its row header.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent_; }

private:
    QAccessibleInterface *parent_;
    QAccessible::Role role_;
    QString text_;
    int row_, column_;
};

// The figures: a row each, the label its row header and the value its cell.
class Panel_table : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    Panel_table(QAccessibleInterface *panel, const Buying_panel &rows) : panel_(panel)
    {
        for (std::size_t row = 0; row < rows.rows.size(); ++row)
            for (int column = 0; column < 2; ++column)
                cells_.push_back(QAccessible::registerAccessibleInterface(new Panel_text(
                    this, column == 0 ? QAccessible::RowHeader : QAccessible::Cell,
                    column == 0 ? qt_text(rows.rows[row].label) : cell_text(rows.rows[row]), static_cast<int>(row), column)));
    }
    ~Panel_table() override
    {
        for (const QAccessible::Id cell : cells_)
            QAccessible::deleteAccessibleInterface(cell);
    }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return panel_->window(); }
    QAccessibleInterface *parent() const override { return panel_; }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(cells_[index]) : nullptr;
    }
    int childCount() const override { return static_cast<int>(cells_.size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (this->child(index) == child)
                return index;
        return -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? qt_text(design::buying_panel::title) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return panel_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return row >= 0 && row < rowCount() && column >= 0 && column < 2 ? child(2 * row + column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 2; }
    int rowCount() const override { return childCount() / 2; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    QAccessibleInterface *panel_;
    std::vector<QAccessible::Id> cells_;
};

// The label's cell heads its row, itself included: AT-SPI asks the first
// cell of a row for the row's header.
QList<QAccessibleInterface *> Panel_text::rowHeaderCells() const
{
    return {static_cast<Panel_table *>(parent_)->cellAt(row_, 0)};
}

// The panel as a section named by its title, whose parts are made from the
// panel the view last showed, and made again when it shows another.
class Panel_accessible : public QAccessibleWidget {
public:
    explicit Panel_accessible(Buying_panel_view *view)
        : QAccessibleWidget(view, QAccessible::Section, qt_text(design::buying_panel::title))
    {
    }
    ~Panel_accessible() override { forget_parts(); }

    int childCount() const override { return static_cast<int>(parts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(parts()[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (this->child(index) == child)
                return index;
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return view()->announcement();
        return QAccessibleWidget::text(t);
    }

private:
    Buying_panel_view *view() const { return static_cast<Buying_panel_view *>(widget()); }

    void forget_parts()
    {
        for (const QAccessible::Id part : parts_)
            QAccessible::deleteAccessibleInterface(part);
        parts_.clear();
    }

    // Made for the panel the view shows, again when it shows another.
    const std::vector<QAccessible::Id> &parts() const
    {
        if (made_for_ != view()->shown()) {
            auto *self = const_cast<Panel_accessible *>(this);
            self->forget_parts();
            const Buying_panel &panel = view()->panel();
            const auto add = [&](QAccessibleInterface *part) {
                self->parts_.push_back(QAccessible::registerAccessibleInterface(part));
            };
            add(new Panel_text(self, QAccessible::Heading, qt_text(design::buying_panel::title)));
            for (const std::string *line : {&panel.inputs, &panel.notice, &panel.verdict, &panel.relation})
                if (!line->empty())
                    add(new Panel_text(self, QAccessible::StaticText, qt_text(*line)));
            if (!panel.rows.empty())
                add(new Panel_table(self, panel));
            self->made_for_ = view()->shown();
        }
        return parts_;
    }

    std::vector<QAccessible::Id> parts_;
    int made_for_ = -1;  // the view's count of panels shown, when they were made
};

QAccessibleInterface *panel_accessible(const QString &, QObject *object)
{
    auto *view = qobject_cast<Buying_panel_view *>(object);
    return view ? new Panel_accessible(view) : nullptr;
}

} // namespace

void install_buying_panel_accessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(panel_accessible);
        return true;
    }();
}
