#pragma once
// Makes the designer's pieces known to the model and the dialects of this
// process: the classes of the controls the model makes for its objects (the
// page control, pages, union panels, ...), the about dialog that the last
// item of every context menu opens, and the union-operator glyphs the
// dialects hand out. An application calls
// it once before its first query builder control is shown (a static
// initialiser would be dropped from the static library); calling it again
// changes nothing.
void RegisterDesigner();
