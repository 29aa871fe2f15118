// The start page of the main window's start dialog: the product selection of
// the "Tessaline" style, the welcome page of every other style.
#pragma once

class EntryDialog;
class GuiStyle;
class MainDialog;

// A new page made on host; null while this build has no start pages.
EntryDialog* CreateStartPage(const GuiStyle* style, MainDialog* host);
