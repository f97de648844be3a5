// SPDX-License-Identifier: MIT
#include "main_form.h"

#include "buying_column.h"
#include "buying_panel_design.h"
#include "buying_panel_view.h"
#include "carried_image.h"
#include "drawing_surface.h"
#include "press_calcola.h"
#include "schematic_drawing.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <algorithm>

namespace {

QString text(std::string_view design_text)
{
    return QString::fromUtf8(design_text.data(), static_cast<qsizetype>(design_text.size()));
}

QColor colour(design::Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

// The design places controls in twips.
QRect pixels(design::Place place)
{
    using design::pixels;
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

// The design's family, or where the desktop has not got it its
// metric-compatible stand-in, named outright: that spares Qt a search
// through fontconfig's substitutes for each font.
QFont desktop_font(design::Font design_font)
{
    static const QStringList desktop_families = QFontDatabase::families();
    const QString family = text(design_font.family);
    QFont font(desktop_families.contains(family) ? family : text(design_font.stand_in));
    font.setPointSizeF(design_font.points);
    return font;
}

// The design's controls are all written in bold.
QFont bold(design::Font design_font)
{
    QFont font = desktop_font(design_font);
    font.setBold(true);
    return font;
}

// Where the design fixes a background it fixes what is drawn on it too:
// black text, and indicators black on white, as on the design's own
// platform, so that a dark desktop theme cannot put light text on it.
void fix_background(QWidget *widget, QPalette::ColorRole role, design::Rgb background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour(design::indicator_base));
    palette.setColor(role, colour(background));
    for (const auto text_role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(text_role, colour(design::ink));
    widget->setPalette(palette);
}

// Every control: its design name, place, font, and screen-reader name.
template <class Widget> Widget *place(Widget *widget, const design::Control &control)
{
    widget->setObjectName(text(control.name));
    if (!control.font.family.empty())
        widget->setFont(bold(control.font));
    widget->setAccessibleName(text(control.accessible_name));
    const QRect geometry = pixels(control.place);
    if (geometry.isEmpty()) {  // sized to its caption
        widget->move(geometry.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(geometry);
    }
    return widget;
}

QLabel *make_label(QWidget *parent, const design::Control &control)
{
    auto *label = new QLabel(text(control.caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return place(label, control);
}

// A field the program writes a result into. A result wider than the field
// is shown from its first character with an ellipsis at the cut while the
// field has not the focus; focused, it is an ordinary field, to move in,
// select and copy from. The tooltip holds the result whole.
class Result_field : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        const QRect room = text_room();
        const QFontMetrics metrics = fontMetrics();
        // Shown from its start (the cursor at it), and cut.
        if (hasFocus() || cursorPosition() != 0 || metrics.horizontalAdvance(text()) <= room.width())
            return;
        const QString elided = metrics.elidedText(text(), Qt::ElideRight, room.width());
        const QRect cut(QPoint(room.left() + metrics.horizontalAdvance(elided.chopped(1)), room.top()),
                        room.bottomRight());
        QPainter painter(this);
        painter.fillRect(cut, palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(cut, Qt::AlignLeft | Qt::AlignVCenter, elided.right(1));
    }

    // Back to the start when the focus leaves, as a result just shown, unless
    // the user left a selection to copy.
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        if (!hasSelectedText())
            setCursorPosition(0);
    }

private:
    // Where the field lays its text out: its contents, less the text margins
    // and the two pixels QLineEdit keeps on either side.
    QRect text_room() const
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        constexpr int line_edit_margin = 2;
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, this)
            .marginsRemoved(textMargins())
            .adjusted(line_edit_margin, 0, -line_edit_margin, 0);
    }
};

QLineEdit *make_field(QWidget *parent, const design::Control &control)
{
    const bool result = std::find(design::input_fields.begin(), design::input_fields.end(), control.row)
                        == design::input_fields.end();
    auto *field = result ? new Result_field(text(control.caption), parent)
                         : new QLineEdit(text(control.caption), parent);
    fix_background(field, QPalette::Base, *control.background);
    return place(field, control);
}

// A command button. Neither is the window's default: Enter in a field
// presses nothing. The focused one is pressed by Space, and by Enter as on
// most desktops.
class Command_button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat())
            animateClick();
        else
            QPushButton::keyPressEvent(event);
    }
};

// A graphical button: painted in its own colour, raised, and sunken while
// pressed. Its caption, bevel and focus outline are fixed with it.
QPushButton *make_button(QWidget *parent, const design::Control &control)
{
    auto *button = new Command_button(text(control.caption), parent);
    const design::Bevel &bevel = design::push_button_bevel;
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: %5px solid;"
                                         " border-color: %3 %4 %4 %3; }"
                                         "QPushButton:pressed { border-color: %4 %3 %3 %4; }"
                                         "QPushButton:focus { outline: 1px dotted %2; }")
                              .arg(colour(*control.background).name(), colour(design::ink).name(),
                                   colour(bevel.light).name(), colour(bevel.shade).name())
                              .arg(bevel.width));
    return place(button, control);
}

QRadioButton *make_option(QWidget *frame, const design::Control &control)
{
    auto *option = new QRadioButton(text(control.caption), frame);
    option->setChecked(control.selected);
    return place(option, control);
}

// A frame in the design's fixed colour, and so the option buttons in it too.
QGroupBox *make_frame(QWidget *parent, const design::Control &control)
{
    auto *frame = new QGroupBox(text(control.caption), parent);
    frame->setBackgroundRole(QPalette::Window);
    frame->setAutoFillBackground(true);
    fix_background(frame, QPalette::Window, *control.background);
    return place(frame, control);
}

// The picture box: its frame and, inside, the schematic from its top left
// corner, cut off by the frame. At a device pixel ratio of 1 it is painted
// from the carried indexed pixels, and no colour copy of it is kept; at any
// other it is drawn anew for the screen's pixels, as crisp as the text
// beside it.
class Picture_box : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const qreal ratio = devicePixelRatio();
        const QImage schematic = ratio == 1 ? carried_schematic.front().image() : drawn_schematic(ratio);
        const QRect box = contentsRect();
        painter.drawImage(box.topLeft(), schematic, QRect(QPoint(0, 0), box.size() * ratio) & schematic.rect());
    }

private:
    // Kept until the ratio changes.
    const QImage &drawn_schematic(qreal ratio)
    {
        if (drawn.isNull() || drawn.devicePixelRatio() != ratio) {
            drawn = QImage((QSizeF(schematic_size) * ratio).toSize(), QImage::Format_RGB32);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::white);
            QPainter painter(&drawn);
            draw_schematic(painter);
        }
        return drawn;
    }

    QImage drawn;
};

// The picture box takes the focus, as the design's does, with its thin sunken frame.
QLabel *make_picture(QWidget *parent, const design::Control &control)
{
    auto *picture = new Picture_box(parent);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setLineWidth(1);
    picture->setFocusPolicy(Qt::StrongFocus);
    return place(picture, control);
}

} // namespace

Main_form::Main_form(QWidget *parent)
    : QScrollArea(parent), surface(new Drawing_surface), decimal_separator(QLocale::system().decimalPoint().toStdString())
{
    setObjectName(QStringLiteral("Main_form"));
    setWindowTitle(text(design::title));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the focus goes round the controls only
    setWidget(surface);
    setWidgetResizable(true);
    resize(pixels(design::restored_client_area).size());

    // Each control as the design has it, kept beside its place in the design.
    std::array<QWidget *, design::controls.size()> made{};
    for (const design::Control &control : design::controls) {
        const design::Control *frame = design::parent(control);
        made[design::index_of(control)] = make(control, frame ? made[design::index_of(*frame)] : surface);
    }
    for (std::size_t stop = 0; stop + 1 < design::tab_order.size(); ++stop)
        QWidget::setTabOrder(made[design::index_of(*design::tab_order[stop])],
                             made[design::index_of(*design::tab_order[stop + 1])]);
    made[design::index_of(*design::tab_order.front())]->setFocus();

    buying_column = new Buying_column(surface);
    buying_column->panel_view()->setFont(desktop_font(design::buying_panel::font));
    last_design_stop = made[design::index_of(*design::tab_order.back())];
    QWidget::setTabOrder(last_design_stop, buying_column->panel_view());
    // Placed as it is filled: below the size of the design and the column
    // the window scrolls.
    connect(buying_column, &Buying_column::height_changed, this, &Main_form::place_buying_column);
    buying_column->show_panel({});

    // The icon waits until the first frame is on the screen.
    connect(surface, &Drawing_surface::first_frame_painted, this, &Main_form::take_icon, Qt::QueuedConnection);
    connect(surface, &Drawing_surface::first_frame_painted, this, &Main_form::make_side_fields, Qt::QueuedConnection);
    connect(buying_column, &Buying_column::show_all_requested, this, &Main_form::show_whole_panel);
    connect(buying_column, &Buying_column::save_pdf_requested, this, &Main_form::save_pdf);

    // Whatever takes the focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && surface->isAncestorOf(now))
            scroll_into_view(now);
    });

    connect(Command1, &QPushButton::clicked, this, &Main_form::calculate);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Main_form::calculate()
{
    const std::array<std::string, 3> input_texts{Text1[voltage]->text().toStdString(),
                                                 Text1[current]->text().toStdString(),
                                                 Text1[ripple]->text().toStdString()};
    const std::array<std::string, 3> own_texts = buying_column->own_transformer_texts();
    const std::string mains_text = buying_column->mains_text();
    const std::array<std::string, 2> regulator_texts = buying_column->regulator_texts();
    const Calcola_outcome outcome =
        press_calcola({{input_texts[0], input_texts[1], input_texts[2]},
                       Option1->isChecked(),
                       decimal_separator,
                       {own_texts[0], own_texts[1], own_texts[2]},
                       mains_text,
                       buying_column->regulator_kind(),
                       {regulator_texts[0], regulator_texts[1]}});
    // Nothing is repainted before the press returns: texts and drawing
    // appear together, and the axes stand behind a failure's report.
    if (outcome.result) {
        show_result(capacitance, outcome.result->capacitance_text);
        show_result(secondary_voltage, outcome.result->secondary_text);
    }
    surface->draw(outcome.segments);
    buying_column->show_panel(outcome.buying);
    // Its line in sight, scrolled to as little as needed, up or down alone,
    // where the window holds it and the design's results together.
    const QWidget *line = buying_column->line();
    const QRect place(line->mapTo(surface, QPoint(0, 0)), line->size());
    const int results_top = Text1[capacitance]->mapTo(surface, QPoint(0, 0)).y();
    if (place.bottom() + design::buying_panel::bar_gap - results_top < viewport()->height())
        ensureVisible(horizontalScrollBar()->value() + viewport()->width() / 2, place.center().y(), 0,
                      place.height() / 2 + design::buying_panel::bar_gap);
    if (outcome.failure)
        report_failure(*outcome.failure);
}

// Beside the design where the window is wide enough for both, below it
// otherwise, its line right under the design and as wide; the client area
// grows to hold it, and scrolls where the window is smaller.
void Main_form::place_buying_column()
{
    const design::Size design_size = design::client_size();
    constexpr int gap = design::buying_panel::gap;
    const int text_left = buying_column->text_left();
    const int panel_width = Buying_column::panel_width() - 2 * text_left;
    const bool beside = width() >= design_size.width + 2 * gap + panel_width;
    buying_column->set_width(beside ? Buying_column::panel_width()
                                    : std::max(Buying_column::panel_width(), design_size.width - 2 * gap + 2 * text_left));
    const QPoint text_place =
        beside ? QPoint(design_size.width + gap, gap) : QPoint(gap, design_size.height + design::buying_panel::bar_gap);
    buying_column->move(text_place - QPoint(text_left, text_left));
    const QSize column = buying_column->size().shrunkBy({text_left, text_left, text_left, text_left});
    if (beside)
        surface->setMinimumSize(design_size.width + 2 * gap + column.width(),
                                std::max(design_size.height, column.height() + 2 * gap));
    else
        surface->setMinimumSize(std::max(design_size.width, column.width() + 2 * gap),
                                text_place.y() + column.height() + gap);
}

void Main_form::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    place_buying_column();
}

// The control the design describes, kept where the window drives it.
QWidget *Main_form::make(const design::Control &control, QWidget *parent)
{
    using design::Role;
    switch (control.kind) {
    case design::Kind::image_box: return make_picture(parent, control);
    case design::Kind::label: return make_label(parent, control);
    case design::Kind::frame: return make_frame(parent, control);
    case design::Kind::text_box: return Text1[control.row] = make_field(parent, control);
    case design::Kind::option_button: {
        QRadioButton *option = make_option(parent, control);
        if (control.role == Role::frequency_50hz)
            Option1 = option;
        return option;
    }
    case design::Kind::push_button: {
        QPushButton *button = make_button(parent, control);
        if (control.role == Role::calcola)
            Command1 = button;
        else if (control.role == Role::esci)
            Command2 = button;
        return button;
    }
    }
    return nullptr;
}

// The fields beside the panel, once the first frame is painted; any change
// to them, or to the design's inputs, after a press leaves the panel's
// answer stale until the next.
void Main_form::make_side_fields()
{
    buying_column->make_fields(last_design_stop);
    for (QLineEdit *field : buying_column->side_fields())
        connect(field, &QLineEdit::textEdited, buying_column, &Buying_column::mark_stale);
    for (const Field input : design::input_fields)
        connect(Text1[input], &QLineEdit::textEdited, buying_column, &Buying_column::mark_stale);
    connect(Option1, &QRadioButton::toggled, buying_column, &Buying_column::mark_stale);
    connect(buying_column->regulator_kind_options(), &QButtonGroup::idToggled, buying_column, &Buying_column::mark_stale);
    auto *show_all = new QShortcut(QKeySequence(text(design::buying_panel::show_all_key)), this);
    connect(show_all, &QShortcut::activated, this, &Main_form::show_whole_panel);
}

void Main_form::show_whole_panel()
{
    QWidget *panel = buying_column->panel_view();
    panel->setFocus(Qt::ShortcutFocusReason);
    const QPoint top = panel->mapTo(surface, QPoint(0, 0));
    ensureVisible(top.x() + std::min(panel->width(), viewport()->width()) / 2, top.y(), 0, 0);
    verticalScrollBar()->setValue(std::min(top.y(), verticalScrollBar()->maximum()));
}

void Main_form::save_pdf()
{
    const QString path = QFileDialog::getSaveFileName(this, text(design::buying_panel::save_pdf),
                                                      text(design::buying_panel::pdf_file),
                                                      text(design::buying_panel::pdf_files));
    if (!path.isEmpty() && !write_pdf(path))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("%1: %2").arg(text(design::buying_panel::save_pdf), path));
}

// The design's client area as it stands, the diagram included, and below it
// the line and the panel as the window shows them, all on one A4 page.
bool Main_form::write_pdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
    const design::Size design_size = design::client_size();
    // The design at the page's width.
    const double scale = double(page.width()) / design_size.width;
    painter.save();
    painter.scale(scale, scale);
    surface->render(&painter, QPoint(0, 0), QRegion(0, 0, design_size.width, design_size.height),
                    QWidget::DrawChildren);
    painter.restore();
    // The panel's text below, at a size that keeps it on the page.
    QTextDocument document;
    document.setDefaultFont(buying_column->panel_view()->font());
    document.setHtml(QStringLiteral("<p>%1</p>%2")
                         .arg(buying_column->line()->text().toHtmlEscaped(), buying_column->panel_view()->text()));
    document.setTextWidth(design::buying_panel::width * 2);
    const double room = page.height() - design_size.height * scale;
    const double text_scale = std::min(double(page.width()) / document.textWidth(), room / document.size().height());
    painter.translate(0, design_size.height * scale);
    painter.scale(text_scale, text_scale);
    document.drawContents(&painter);
    return painter.end();
}

// The icon the program carries. The package installs the same pictures into
// the desktop's icon theme, from which desktops take it by the program's
// desktop entry; the window's own is for the others.
void Main_form::take_icon()
{
    QIcon carried;
    for (const Carried_image &size : carried_icon)
        carried.addPixmap(QPixmap::fromImage(size.image()));
    setWindowIcon(carried);
}

// The whole control, with some room around it where the window has it.
// (ensureWidgetVisible would settle for a text box's cursor.)
void Main_form::scroll_into_view(const QWidget *control)
{
    constexpr int room = design::scroll_margin;
    const QRect place(control->mapTo(surface, QPoint(0, 0)), control->size());
    ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + room, place.height() / 2 + room);
}

// From its first character, as a text box shows a text just set: a result
// wider than its field is cut at the right, never at its leading digits. The
// tooltip holds it whole.
void Main_form::show_result(Field field, const std::string &text)
{
    const QString shown = QString::fromStdString(text);
    Text1[field]->setText(shown);
    Text1[field]->setCursorPosition(0);
    Text1[field]->setToolTip(shown);
}

// The report in a message box over the window. Where the program draws the
// box's title bar itself (Qt's decorations on Wayland), the title is centred
// between the window's icon and three buttons, 77 pixels from either edge,
// in a font of about 14 pixels: the box is made wide enough for all of it,
// with some room to spare, and a frame sets it off from the window, whose
// grey its title bar shares.
void Main_form::report_failure(const Calcola_failure &failure)
{
    QMessageBox box(QMessageBox::Critical, windowTitle(), QString::fromStdString(failure.report.error),
                    QMessageBox::Ok, this);
    box.setInformativeText(QString::fromStdString(failure.report.cause));
    QFont title_font = box.font();
    title_font.setPixelSize(14);
    constexpr int title_bar_ends = 2 * 77 + 40;
    constexpr int beside_the_texts = 100;  // the box's icon and margins
    const int texts_width =
        QFontMetrics(title_font).horizontalAdvance(windowTitle()) + title_bar_ends - beside_the_texts;
    box.setStyleSheet(QStringLiteral("QMessageBox { border: 1px solid palette(dark); }"
                                     "QLabel#qt_msgbox_label, QLabel#qt_msgbox_informativelabel { min-width: %1px; }")
                          .arg(texts_width));
    box.exec();

    if (failure.unreadable_field) {
        QLineEdit *field = Text1[*failure.unreadable_field];
        field->setFocus();
        field->selectAll();
    }
}
