// The layout loader: builds a form and its components from a layout file
// (JSON, normally a Qt resource such as ":/layouts/Unit1.json").
//
// The file holds "Form", the form's own properties, and "Components", the
// components in creation order. Each component names its "Kind", its
// designer "Name", optionally its "Parent" (another component; absent means
// the form) and its properties. Components are bound to the form's fields
// and their events to the form's handlers by name, through the binding the
// form declared. A menu (kind TPopupMenu, see kit/LayoutMenus.h) lies on no
// control; a control or the form shows it on a right click when its
// "PopupMenu" names it. A panel with "ContentsOnFirstShow" gets the
// components that lie on it only when it is first shown (or asked for them,
// TPanel::MakeContents), bound, named and chained in the tab order then as
// they would have been at the load; an error in their entries is found
// then. Anything the loader does not know, or a field or handler without
// its counterpart, throws LayoutError naming the file and entry.
#pragma once

class TForm;

// Builds the form and its components from the form's LayoutResource(), with
// the fields and handlers its Bind() declares. Throws LayoutError naming the
// file and the entry when the layout is wrong.
void LoadFormLayout(TForm& form);
