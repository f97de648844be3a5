// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader finds in "Cosa comprare": a section named by its
// title, holding a heading, the line of inputs or the notice, and a table of
// a row header and a cell for each figure. Its parts are made only when an
// assistive technology asks for them, and made again after each press.

// Once, before the first view is made: later calls do nothing.
void install_buying_panel_accessibility();
