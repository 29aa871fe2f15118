// The start page of the main window's start dialog: the product selection of
// the "Tessaline" style, the welcome page of every other style.
#pragma once

class EntryDialog;
class GuiStyle;
class MainDialog;

// A new page made on host: the product selection for the "Tessaline"
// style, the welcome page for every other.
EntryDialog* CreateStartPage(const GuiStyle* style, MainDialog* host);
