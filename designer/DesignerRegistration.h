#pragma once
// Makes the designer's pieces known to the model and the dialects of this
// process: the classes of the controls the model makes for its objects (the
// page control, pages, union panels, link lines, ...), the about dialog that
// the last item of every context menu opens, the union-operator glyphs the
// dialects hand out, and the link painters with the default one. An
// application calls it once before its first query builder control is shown
// (a static initialiser would be dropped from the static library); calling
// it again changes nothing.
void RegisterDesigner();
