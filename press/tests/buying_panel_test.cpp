// SPDX-License-Identifier: MIT
// "Cosa comprare" whole, for a handful of supplies chosen so that each row
// shows each of its forms: found and the user's own transformer, 50 and
// 60 Hz, with and without its voltage without load, enough and not, a
// regulator's capacitor out of reach, no fuse, no common bridge. Each text
// was read against the circuit it states before it was pinned here: a
// rating rounded up, a voltage the load gets rounded down, a series'
// value as the series writes it.
#include "press_calcola.h"

#include "buying_panel_design.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <cctype>
#include <string>
#include <string_view>

namespace {

struct Panel_case {
    const char *name;
    std::array<std::string_view, 3> inputs;
    bool option1_selected;
    std::array<std::string_view, 3> own;
    std::string_view mains;
    std::string_view line_of_inputs;
    std::string_view notice;
    std::array<std::string_view, design::buying_panel::row_count> rows;
};

void PrintTo(const Panel_case &c, std::ostream *out) { *out << c.name; }

class WholePanel : public testing::TestWithParam<Panel_case> {};

TEST_P(WholePanel, ReadsAsPinned)
{
    const Panel_case &c = GetParam();
    const Buying_panel panel = press_calcola({c.inputs, c.option1_selected, ",", c.own, c.mains}).buying;
    EXPECT_EQ(panel.inputs, c.line_of_inputs);
    EXPECT_EQ(panel.notice, c.notice);
    ASSERT_EQ(panel.rows.size(), c.rows.size());
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
        EXPECT_EQ(panel.rows[row].first, design::buying_panel::labels[row]);
        EXPECT_EQ(panel.rows[row].second, c.rows[row]) << panel.rows[row].first;
    }
}

const Panel_case panels[] = {
    {"12 V 1 A 10 % 50 Hz", {"12", "1", "10"}, true, {"", "", ""}, "",
     "Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz:",
     "",
     {
         "10000\u00A0uF (E12), almeno 8468\u00A0uF nominali (-20\u00A0%)",
         "25\u00A0V (fino a 23.9\u00A0V a vuoto)",
         "1.94\u00A0A eff. di ondulazione a 100\u00A0Hz",
         "8200\u00A0uF (E12), almeno 7272\u00A0uF nominali",
         "0.608\u00A0A ciascuno",
         "5.45\u00A0A",
         "38.3\u00A0A, I\u00B2t\u00A01.99\u00A0A\u00B2s",
         "almeno 23.9\u00A0V",
         "da 2\u00A0A (1.6\u00A0A col condensatore), 50\u00A0V, IFSM\u00A060\u00A0A, I\u00B2t\u00A014.9\u00A0A\u00B2s dall'IFSM",
         "10.8\u00A0Veff a pieno carico (Veff calcolata: 9.52)",
         "2.29\u00A0A eff., 24.6\u00A0VA",
         "non serve",
         "T\u00A0315\u00A0mA, 250\u00A0V, 5\u00D720\u00A0mm: primario 0.107\u00A0A eff. a 230\u00A0V; regge l'accensione (I\u00B2t\u00A00.0550\u00A0A\u00B2s), ma non apre il cortocircuito in uscita (0.386\u00A0A)",
         "nessuno che porti 2.29\u00A0A eff. apre il cortocircuito in uscita (5.80\u00A0A): un trasformatore venduto come resistente al cortocircuito (IEC\u00A061558)",
         "20\u00A0% (da 5.4\u00A0% a 43\u00A0%), rete \u00B110\u00A0%",
         "minima 10.0\u00A0V, media 11.7\u00A0V",
         "minima 9.45\u00A0V, media 11.6\u00A0V",
     }},
    {"12 V 0,5 A 10 % 50 Hz", {"12", "0,5", "10"}, true, {"", "", ""}, "",
     "Per 12\u00A0V, 0.5\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz:",
     "",
     {
         "4700\u00A0uF (E12), almeno 4234\u00A0uF nominali (-20\u00A0%)",
         "25\u00A0V (fino a 24.0\u00A0V a vuoto)",
         "0.930\u00A0A eff. di ondulazione a 100\u00A0Hz",
         "3900\u00A0uF (E12), almeno 3407\u00A0uF nominali",
         "0.311\u00A0A ciascuno",
         "2.54\u00A0A",
         "14.8\u00A0A, I\u00B2t\u00A00.331\u00A0A\u00B2s",
         "almeno 24.0\u00A0V",
         "da 2\u00A0A (1.6\u00A0A col condensatore), 50\u00A0V, IFSM\u00A060\u00A0A, I\u00B2t\u00A014.9\u00A0A\u00B2s dall'IFSM",
         "10.8\u00A0Veff a pieno carico (Veff calcolata: 9.52)",
         "1.12\u00A0A eff., 12.1\u00A0VA",
         "non serve",
         "T\u00A0125\u00A0mA, 250\u00A0V, 5\u00D720\u00A0mm: primario 0.0524\u00A0A eff. a 230\u00A0V; regge l'accensione (I\u00B2t\u00A00.00785\u00A0A\u00B2s), ma non apre il cortocircuito in uscita (0.194\u00A0A)",
         "nessuno che porti 1.12\u00A0A eff. apre il cortocircuito in uscita (2.89\u00A0A): un trasformatore venduto come resistente al cortocircuito (IEC\u00A061558)",
         "28\u00A0% (da 7.9\u00A0% a 43\u00A0%), rete \u00B110\u00A0%",
         "minima 10.0\u00A0V, media 11.7\u00A0V",
         "minima 9.38\u00A0V, media 11.6\u00A0V",
     }},
    {"12 V 1 A 10 % 60 Hz behind 12 V 30 VA", {"12", "1", "10"}, false, {"12", "30", ""}, "",
     "Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 60\u00A0Hz, con il tuo trasformatore:",
     "",
     {
         "8200\u00A0uF (E12), almeno 7056\u00A0uF nominali (-20\u00A0%)",
         "35\u00A0V (fino a 26.9\u00A0V a vuoto)",
         "2.00\u00A0A eff. di ondulazione a 120\u00A0Hz",
         "5600\u00A0uF (E12), almeno 5246\u00A0uF nominali",
         "0.670\u00A0A ciascuno",
         "5.44\u00A0A",
         "18.9\u00A0A, I\u00B2t\u00A00.535\u00A0A\u00B2s col limitatore",
         "almeno 26.9\u00A0V",
         "da 2\u00A0A (1.6\u00A0A col condensatore), 50\u00A0V, IFSM\u00A060\u00A0A, I\u00B2t\u00A014.9\u00A0A\u00B2s dall'IFSM",
         "il tuo: 12\u00A0Veff a pieno carico, 30\u00A0VA (Veff calcolata: 9.52)",
         "1.93\u00A0A eff. su 2.50 nominali: basta per 1\u00A0A; un resistore di 12.0\u00A0\u03A9 ne assorbe 1.31\u00A0A: 2.41\u00A0A eff., basta",
         "NTC 120\u00A0\u03A9 a freddo, fino a 1.5\u00A0A (EPCOS S236), in serie al primario",
         "T\u00A0160\u00A0mA, 250\u00A0V, 5\u00D720\u00A0mm: primario 0.131\u00A0A eff. a 230\u00A0V; regge l'accensione (I\u00B2t\u00A00.0132\u00A0A\u00B2s) e apre il cortocircuito in uscita (0.480\u00A0A) entro 10\u00A0s",
         "non serve: apre il cortocircuito quello sul primario",
         "15\u00A0% (da 12\u00A0% a 43\u00A0%), rete \u00B110\u00A0%",
         "minima 11.9\u00A0V, media 14.1\u00A0V (chiesti 12\u00A0V)",
         "minima 11.8\u00A0V, media 14.4\u00A0V (chiesti 12\u00A0V)",
     }},
    {"12 V 1 A 10 % 50 Hz behind 12 V 30 VA 14,1 V a vuoto at 120 V", {"12", "1", "10"}, true, {"12", "30", "14,1"}, "120",
     "Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz, con il tuo trasformatore:",
     "",
     {
         "10000\u00A0uF (E12), almeno 8468\u00A0uF nominali (-20\u00A0%)",
         "25\u00A0V (fino a 22.1\u00A0V a vuoto)",
         "1.86\u00A0A eff. di ondulazione a 100\u00A0Hz",
         "6800\u00A0uF (E12), almeno 5910\u00A0uF nominali",
         "0.674\u00A0A ciascuno",
         "4.91\u00A0A",
         "21.1\u00A0A, I\u00B2t\u00A00.794\u00A0A\u00B2s col limitatore",
         "almeno 22.1\u00A0V",
         "da 2\u00A0A (1.6\u00A0A col condensatore), 50\u00A0V, IFSM\u00A060\u00A0A, I\u00B2t\u00A014.9\u00A0A\u00B2s dall'IFSM",
         "il tuo: 12\u00A0Veff a pieno carico, 30\u00A0VA (Veff calcolata: 9.52)",
         "1.83\u00A0A eff. su 2.50 nominali: basta per 1\u00A0A; un resistore di 12.0\u00A0\u03A9 ne assorbe 1.31\u00A0A: 2.29\u00A0A eff., basta",
         "NTC 4.7\u00A0\u03A9 a freddo, fino a 4.4\u00A0A (EPCOS S235), in serie al primario",
         "T\u00A0500\u00A0mA, 250\u00A0V, 5\u00D720\u00A0mm: primario 0.250\u00A0A eff. a 120\u00A0V; regge l'accensione (I\u00B2t\u00A00.142\u00A0A\u00B2s) e apre il cortocircuito in uscita (1.41\u00A0A) entro 10\u00A0s",
         "non serve: apre il cortocircuito quello sul primario",
         "18\u00A0% (dalla tensione a vuoto), rete \u00B110\u00A0%",
         "minima 12.1\u00A0V, media 14.1\u00A0V (chiesti 12\u00A0V)",
         "minima 12.0\u00A0V, media 14.5\u00A0V (chiesti 12\u00A0V)",
     }},
    {"12 V 1 A 10 % 50 Hz behind 9 V 10 VA", {"12", "1", "10"}, true, {"9", "10", ""}, "",
     "Per 12\u00A0V, 1\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz, con il tuo trasformatore:",
     "",
     {
         "10000\u00A0uF (E12), almeno 8468\u00A0uF nominali (-20\u00A0%)",
         "25\u00A0V (fino a 20.2\u00A0V a vuoto)",
         "1.20\u00A0A eff. di ondulazione a 100\u00A0Hz",
         "10000\u00A0uF (E12), almeno 8422\u00A0uF nominali",
         "0.516\u00A0A ciascuno",
         "3.05\u00A0A",
         "9.09\u00A0A, I\u00B2t\u00A00.164\u00A0A\u00B2s",
         "almeno 20.2\u00A0V",
         "da 2\u00A0A (1.6\u00A0A col condensatore), 50\u00A0V, IFSM\u00A060\u00A0A, I\u00B2t\u00A014.9\u00A0A\u00B2s dall'IFSM",
         "il tuo: 9\u00A0Veff a pieno carico, 10\u00A0VA (Veff calcolata: 9.52)",
         "1.58\u00A0A eff. su 1.11 nominali: non basta per 1\u00A0A: a campi vuoti il pannello dice quale trasformatore comprare",
         "non serve",
         "T\u00A0125\u00A0mA, 250\u00A0V, 5\u00D720\u00A0mm: primario 0.0435\u00A0A eff. a 230\u00A0V; regge l'accensione (I\u00B2t\u00A00.00477\u00A0A\u00B2s), ma non apre il cortocircuito in uscita (0.156\u00A0A)",
         "nessuno che porti 1.58\u00A0A eff. apre il cortocircuito in uscita (2.79\u00A0A): un trasformatore venduto come resistente al cortocircuito (IEC\u00A061558)",
         "25\u00A0% (da 20\u00A0% a 43\u00A0%), rete \u00B110\u00A0%",
         "minima 7.97\u00A0V, media 9.30\u00A0V (chiesti 12\u00A0V)",
         "minima 6.15\u00A0V, media 8.39\u00A0V (chiesti 12\u00A0V)",
     }},
    {"1 V 1 A 80 % 50 Hz", {"1", "1", "80"}, true, {"", "", ""}, "",
     "Per 1\u00A0V, 1\u00A0A, 80\u00A0% di ondulazione, 50\u00A0Hz:",
     "",
     {
         "4700\u00A0uF (E12), almeno 4382\u00A0uF nominali (-20\u00A0%)",
         "6.3\u00A0V (fino a 5.99\u00A0V a vuoto)",
         "1.16\u00A0A eff. di ondulazione a 100\u00A0Hz",
         "nessuno basta: il trasformatore non d\u00E0 al regolatore la sua corrente a rete -10\u00A0%",
         "0.575\u00A0A ciascuno",
         "3.06\u00A0A",
         "6.08\u00A0A, I\u00B2t\u00A00.0333\u00A0A\u00B2s",
         "almeno 5.99\u00A0V",
         "da 2\u00A0A (1.6\u00A0A col condensatore), 50\u00A0V, IFSM\u00A060\u00A0A, I\u00B2t\u00A014.9\u00A0A\u00B2s dall'IFSM",
         "2.18\u00A0Veff a pieno carico (Veff calcolata: 1.74)",
         "1.66\u00A0A eff., 3.62\u00A0VA",
         "non serve",
         "nessun fusibile 5\u00D720 \u00E8 tanto piccolo: il limite dei costruttori \u00E8 0.0470\u00A0A; primario 0.0157\u00A0A eff. a 230\u00A0V",
         "nessuno che porti 1.66\u00A0A eff. apre il cortocircuito in uscita (1.87\u00A0A): un trasformatore venduto come resistente al cortocircuito (IEC\u00A061558)",
         "56\u00A0% (da 16\u00A0% a 77\u00A0%), rete \u00B110\u00A0%",
         "minima 0.275\u00A0V, media 0.716\u00A0V",
         "si annulla a rete -10\u00A0%",
     }},
    {"300 V 5 A 10 % 50 Hz at 120 V", {"300", "5", "10"}, true, {"", "", ""}, "120",
     "Per 300\u00A0V, 5\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz:",
     "",
     {
         "1800\u00A0uF (E12), almeno 1694\u00A0uF nominali (-20\u00A0%)",
         "350\u00A0V (fino a 348\u00A0V a vuoto)",
         "13.9\u00A0A eff. di ondulazione a 100\u00A0Hz",
         "2200\u00A0uF (E12), almeno 1897\u00A0uF nominali",
         "2.78\u00A0A ciascuno",
         "50.9\u00A0A",
         "1757\u00A0A, I\u00B2t\u00A0646\u00A0A\u00B2s",
         "almeno 348\u00A0V",
         "nessuno dei comuni basta (fino a 35\u00A0A, IFSM\u00A0400\u00A0A, I\u00B2t\u00A0660\u00A0A\u00B2s)",
         "215\u00A0Veff a pieno carico (Veff calcolata: 213.17)",
         "15.0\u00A0A eff., 3205\u00A0VA",
         "servirebbe, ma nessun NTC delle serie EPCOS S235, S236, S237 regge 131\u00A0J a ogni accensione",
         "nessun fusibile 5\u00D720 porta tanto (fino a T\u00A020\u00A0A): primario 26.8\u00A0A eff. a 120\u00A0V",
         "nessun fusibile 5\u00D720 regge l'accensione (I\u00B2t\u00A0389\u00A0A\u00B2s)",
         "2.0\u00A0% (da 1.0\u00A0% a 4.0\u00A0%), rete \u00B110\u00A0%",
         "minima 245\u00A0V, media 289\u00A0V",
         "minima 245\u00A0V, media 290\u00A0V",
     }},
    {"110 V 3 A 10 % 50 Hz", {"110", "3", "10"}, true, {"", "", ""}, "",
     "Per 110\u00A0V, 3\u00A0A, 10\u00A0% di ondulazione, 50\u00A0Hz:",
     "",
     {
         "3300\u00A0uF (E12), almeno 2772\u00A0uF nominali (-20\u00A0%)",
         "160\u00A0V (fino a 132\u00A0V a vuoto)",
         "8.22\u00A0A eff. di ondulazione a 100\u00A0Hz",
         "3300\u00A0uF (E12), almeno 3049\u00A0uF nominali",
         "1.69\u00A0A ciascuno",
         "29.7\u00A0A",
         "916\u00A0A, I\u00B2t\u00A0226\u00A0A\u00B2s",
         "almeno 132\u00A0V",
         "nessuno dei comuni basta (fino a 35\u00A0A, IFSM\u00A0400\u00A0A, I\u00B2t\u00A0660\u00A0A\u00B2s)",
         "80.5\u00A0Veff a pieno carico (Veff calcolata: 78.81)",
         "8.89\u00A0A eff., 715\u00A0VA",
         "servirebbe, ma nessun NTC delle serie EPCOS S235, S236, S237 regge 34.2\u00A0J a ogni accensione",
         "nessun fusibile 5\u00D720 regge l'accensione (I\u00B2t\u00A0392\u00A0A\u00B2s) entro il limite dei costruttori, T\u00A05\u00A0A; primario 3.11\u00A0A eff. a 230\u00A0V",
         "T\u00A016\u00A0A ceramico (H), 250\u00A0V, 5\u00D720\u00A0mm: porta 8.89\u00A0A eff.; apre il cortocircuito in uscita (189\u00A0A) entro 10\u00A0s",
         "3.5\u00A0% (da 1.0\u00A0% a 4.8\u00A0%), rete \u00B110\u00A0%",
         "minima 91.2\u00A0V, media 107\u00A0V",
         "minima 89.7\u00A0V, media 107\u00A0V",
     }},
    {"5 V 0,1 A 20 % 60 Hz behind 9 V 1,5 VA", {"5", "0,1", "20"}, false, {"9", "1,5", ""}, "",
     "Per 5\u00A0V, 0.1\u00A0A, 20\u00A0% di ondulazione, 60\u00A0Hz, con il tuo trasformatore:",
     "",
     {
         "820\u00A0uF (E12), almeno 743\u00A0uF nominali (-20\u00A0%)",
         "35\u00A0V (fino a 26.8\u00A0V a vuoto)",
         "0.158\u00A0A eff. di ondulazione a 120\u00A0Hz",
         "270\u00A0uF (E12), almeno 257\u00A0uF nominali",
         "0.0894\u00A0A ciascuno",
         "0.402\u00A0A",
         "0.721\u00A0A, I\u00B2t\u00A00.000930\u00A0A\u00B2s",
         "almeno 26.8\u00A0V",
         "da 0.5\u00A0A (0.4\u00A0A col condensatore), 50\u00A0V, IFSM\u00A030\u00A0A, I\u00B2t\u00A05.00\u00A0A\u00B2s",
         "il tuo: 9\u00A0Veff a pieno carico, 1.5\u00A0VA (Veff calcolata: 4.57)",
         "0.151\u00A0A eff. su 0.166 nominali: basta per 0.1\u00A0A; un resistore di 50.0\u00A0\u03A9 ne assorbe 0.174\u00A0A: 0.239\u00A0A eff., non basta",
         "non serve",
         "nessun fusibile 5\u00D720 \u00E8 tanto piccolo: il limite dei costruttori \u00E8 0.0195\u00A0A; primario 0.00653\u00A0A eff. a 230\u00A0V",
         "nessuno che porti 0.151\u00A0A eff. apre il cortocircuito in uscita (0.286\u00A0A): un trasformatore venduto come resistente al cortocircuito (IEC\u00A061558)",
         "65\u00A0% (da 51\u00A0% a 90\u00A0%), rete \u00B110\u00A0%",
         "minima 6.40\u00A0V, media 7.69\u00A0V (chiesti 5\u00A0V)",
         "minima 7.69\u00A0V, media 10.6\u00A0V (chiesti 5\u00A0V)",
     }},
};

INSTANTIATE_TEST_SUITE_P(Supplies, WholePanel, testing::ValuesIn(panels), [](const auto &info) {
    std::string name;
    for (const char c : std::string_view(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
