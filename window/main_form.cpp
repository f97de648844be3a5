// SPDX-License-Identifier: MIT
#include "main_form.h"

#include "drawing_surface.h"
#include "filter.h"
#include "number_text.h"
#include "run_time_error.h"
#include "waveform_diagram.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <future>

namespace {

const QColor light_grey(192, 192, 192);
const QColor light_cyan(128, 255, 255);
const QColor red(255, 0, 0);

// The design places controls in twips: 15 make a pixel on a 96-dpi screen.
constexpr int twips_per_pixel = 15;

QPoint twips(int left, int top)
{
    return {left / twips_per_pixel, top / twips_per_pixel};
}

QRect twips(int left, int top, int width, int height)
{
    return {twips(left, top), QSize(width / twips_per_pixel, height / twips_per_pixel)};
}

QFont bold(const char *family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Where the design fixes a background it fixes what is drawn on it too:
// black text, and indicators black on white, as on the design's own
// platform, so that a dark desktop theme cannot put light text on it.
void fix_background(QWidget *widget, QPalette::ColorRole role, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(role, background);
    for (const auto text_role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(text_role, Qt::black);
    widget->setPalette(palette);
}

// The controls are named as in the design, arrays with their index:
// "Text1(0)".
QString design_name(const char *control, std::size_t index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

QLabel *make_label(QWidget *parent, const QString &name, const QString &caption, const QFont &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    return label;
}

QLabel *make_prompt(QWidget *parent, std::size_t index, const QString &caption, const QRect &geometry)
{
    QLabel *label = make_label(parent, design_name("Label1", index), caption, bold("Arial", 12));
    label->setGeometry(geometry);
    return label;
}

// A unit sizes itself to its caption.
QLabel *make_unit(QWidget *parent, std::size_t index, const QString &caption, const QPoint &position)
{
    QLabel *label = make_label(parent, design_name("Label2", index), caption, bold("Arial", 14.25));
    label->move(position);
    label->adjustSize();
    return label;
}

// Every field starts with a single blank, as the design has it.
QLineEdit *make_field(QWidget *parent, std::size_t index, const QRect &geometry, const QLabel *prompt,
                      const QLabel *unit)
{
    auto *field = new QLineEdit(QStringLiteral(" "), parent);
    field->setObjectName(design_name("Text1", index));
    field->setGeometry(geometry);
    field->setFont(bold("Arial", 12));
    fix_background(field, QPalette::Base, light_grey);
    const QString prompt_text = prompt->text().remove(QLatin1Char('=')).simplified();
    field->setAccessibleName(QStringLiteral("%1 (%2)").arg(prompt_text, unit->text()));
    return field;
}

// A graphical button: painted in its own colour, raised, and sunken while
// pressed. Its caption, bevel and focus outline are fixed with it, in the
// colours of a light theme.
QPushButton *make_button(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                         qreal points, const QColor &colour)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(bold("Arial", points));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px solid;"
                       " border-color: #ffffff #9f9f9f #9f9f9f #ffffff; }"
                       "QPushButton:pressed { border-color: #9f9f9f #ffffff #ffffff #9f9f9f; }"
                       "QPushButton:focus { outline: 1px dotted black; }")
            .arg(colour.name()));
    return button;
}

QRadioButton *make_option(QGroupBox *frame, const char *name, const QString &caption, const QRect &geometry)
{
    auto *option = new QRadioButton(caption, frame);
    option->setObjectName(QLatin1String(name));
    option->setGeometry(geometry);
    option->setFont(bold("Arial", 14.25));
    option->setAccessibleName(QStringLiteral("%1 %2").arg(frame->title(), caption));
    return option;
}

// From the desktop's icon theme, where the package puts it; else the copy
// the program carries.
QIcon program_icon()
{
    QIcon carried;
    for (const QFileInfo &file : QDir(QStringLiteral(":/icons")).entryInfoList())
        carried.addFile(file.filePath());
    return QIcon::fromTheme(QStringLiteral("calcolo-condensatore"), carried);
}

} // namespace

Main_form::Main_form(QWidget *parent)
    : QScrollArea(parent), surface(new Drawing_surface), decimal_separator(QLocale::system().decimalPoint().toStdString())
{
    // Decoding the schematic takes a few milliseconds: it runs while the
    // controls are built and their fonts found.
    auto schematic = std::async(std::launch::async, [] {
        return QImage(QStringLiteral(":/schematic.png")).convertToFormat(QImage::Format_RGB32);
    });

    setObjectName(QStringLiteral("Main_form"));
    setWindowTitle(QStringLiteral("Calcolo Condensatore di filtro."));
    setWindowIcon(program_icon());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the focus goes round the controls only
    setWidget(surface);
    setWidgetResizable(true);
    resize(twips(0, 0, 4680, 3195).size());  // the restored client area

    Picture1 = new QLabel(surface);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(360, 120, 8055, 3375));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(1);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setAccessibleName(QStringLiteral("Schema dell'alimentatore"));

    // The five rows: prompt, field, unit. The prompts' indexes do not follow
    // the rows; the fields' do.
    Label1[1] = make_prompt(surface, 1, QStringLiteral("Immettere valore di tensione = "), twips(10920, 120, 3465, 285));
    Label2[0] = make_unit(surface, 0, QStringLiteral("V"), twips(16080, 120));
    Text1[voltage] = make_field(surface, voltage, twips(14760, 120, 1215, 375), Label1[1], Label2[0]);

    Label1[2] = make_prompt(surface, 2, QStringLiteral("Immettere valore di corrente = "), twips(10920, 600, 3435, 285));
    Label2[1] = make_unit(surface, 1, QStringLiteral("A"), twips(16080, 600));
    Text1[current] = make_field(surface, current, twips(14760, 600, 1215, 375), Label1[2], Label2[1]);

    Label1[0] = make_prompt(surface, 0, QStringLiteral("Immettere % ondulazione    ="), twips(10920, 1080, 3375, 285));
    Label2[2] = make_unit(surface, 2, QStringLiteral("%"), twips(16080, 1080));
    Text1[ripple] = make_field(surface, ripple, twips(14760, 1080, 1215, 375), Label1[0], Label2[2]);

    Label1[3] = make_prompt(surface, 3, QStringLiteral("Valore del condensatore     ="), twips(10920, 1560, 3375, 285));
    Label2[3] = make_unit(surface, 3, QStringLiteral("uF"), twips(16080, 1560));
    Text1[capacitance] = make_field(surface, capacitance, twips(14760, 1560, 1215, 375), Label1[3], Label2[3]);

    Label1[4] = make_prompt(surface, 4, QStringLiteral("Tensione secondario trasf.   ="), twips(10920, 2040, 3375, 285));
    Label2[4] = make_unit(surface, 4, QStringLiteral("Veff"), twips(16080, 2040));
    Text1[secondary_voltage] =
        make_field(surface, secondary_voltage, twips(14760, 2040, 1215, 375), Label1[4], Label2[4]);

    Frame1 = new QGroupBox(QStringLiteral("Frequenza di rete"), surface);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(11160, 2760, 4095, 975));
    Frame1->setFont(bold("Courier New", 12));
    Frame1->setBackgroundRole(QPalette::Window);
    Frame1->setAutoFillBackground(true);
    fix_background(Frame1, QPalette::Window, light_grey);  // and so the option buttons' too
    Option1 = make_option(Frame1, "Option1", QStringLiteral("50 Hz"), twips(120, 360, 1215, 495));
    Option2 = make_option(Frame1, "Option2", QStringLiteral("60 Hz"), twips(2760, 360, 1215, 495));
    Option1->setChecked(true);

    Command1 = make_button(surface, "Command1", QStringLiteral("Calcola"), twips(18000, 480, 1455, 615), 14.25, light_cyan);
    Command2 = make_button(surface, "Command2", QStringLiteral("Esci"), twips(18000, 3000, 1455, 615), 15.75, red);

    QWidget::setTabOrder(Text1[voltage], Text1[current]);
    QWidget::setTabOrder(Text1[current], Text1[ripple]);
    QWidget::setTabOrder(Text1[ripple], Command1);
    QWidget::setTabOrder(Command1, Text1[capacitance]);
    QWidget::setTabOrder(Text1[capacitance], Text1[secondary_voltage]);
    QWidget::setTabOrder(Text1[secondary_voltage], Option1);
    QWidget::setTabOrder(Option1, Option2);
    QWidget::setTabOrder(Option2, Command2);
    QWidget::setTabOrder(Command2, Picture1);
    Text1[voltage]->setFocus();

    Picture1->setPixmap(QPixmap::fromImage(schematic.get()));

    // Below the design's size the window scrolls, and whatever takes the
    // focus is scrolled into view.
    const QRect drawn(QPoint(0, 0), QPoint(diagram_extent.right, diagram_extent.bottom));
    surface->setMinimumSize((surface->childrenRect() | drawn).size());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && surface->isAncestorOf(now))
            scroll_into_view(now);
    });

    connect(Command1, &QPushButton::clicked, this, &Main_form::calculate);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Main_form::calculate()
{
    surface->draw(axis_segments());

    std::optional<Field> field_being_read;
    try {
        const auto read_field = [&](Field index) {
            field_being_read = index;
            return read_number(Text1[index]->text().toStdString(), decimal_separator);
        };
        // Braces read the fields in order: voltage, current, ripple.
        const Filter_inputs inputs{read_field(voltage), read_field(current), read_field(ripple),
                                   Option1->isChecked() ? Mains_frequency::hz_50 : Mains_frequency::hz_60};
        field_being_read.reset();

        const Filter_result result = compute_filter(inputs, decimal_separator);
        show_result(capacitance, result.capacitance_text);
        show_result(secondary_voltage, result.secondary_text);
        surface->draw(
            waveform_segments(result.load_resistance, result.capacitance, inputs.dc_voltage, inputs.frequency));
    } catch (const Run_time_error &error) {
        report_failure(error, field_being_read);
    }
}

void Main_form::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Qt shows or hides the scroll bars for the new size in a queued call:
    // make it now, before a frame is drawn with scroll bars a large window
    // has no need of.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// The whole control, with some room around it where the window has it.
// (ensureWidgetVisible would settle for a text box's cursor.)
void Main_form::scroll_into_view(const QWidget *control)
{
    constexpr int room = 50;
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

void Main_form::report_failure(const Run_time_error &error, std::optional<Field> unreadable_field)
{
    const Failure_report report = describe_failure(
        error.kind(), unreadable_field,
        unreadable_field ? Text1[*unreadable_field]->text().toStdString() : std::string(), decimal_separator);
    QMessageBox box(QMessageBox::Critical, windowTitle(), QString::fromStdString(report.error), QMessageBox::Ok,
                    this);
    box.setInformativeText(QString::fromStdString(report.cause));
    box.exec();

    if (unreadable_field) {
        QLineEdit *field = Text1[*unreadable_field];
        field->setFocus();
        field->selectAll();
    }
}
