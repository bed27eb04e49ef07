/*
 * Holds the one process-wide registry of designer control classes, made on first use.
 */
#include "model/DesignerControls.h"

TvnDesignerControlClasses& DesignerControlClasses() {
    static TvnDesignerControlClasses classes;
    return classes;
}
