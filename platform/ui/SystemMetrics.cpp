/*
 * Answers each metric query from a fixed switch rather than from the display, so every caller sees
 * the same sizes. Metrics that come in horizontal and vertical pairs share one case and one value.
 */
#include "platform/ui/SystemMetrics.h"

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return 1280;
        case SM_CYSCREEN:
            return 1024;
        // All six scroll-bar and thumb metrics share 17, so changing this value changes all of
        // them.
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB:
            return 17;
        case SM_CYCAPTION:
            return 22;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CYMENU:
            return 19;
        case SM_CXSIZE:
        case SM_CYSIZE:
            return 18;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        // The double-click and drag tolerances are both 4 but sit in separate cases, so either can
        // change alone.
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        case SM_CYSMCAPTION:
            return 15;
        case SM_CXSMSIZE:
        case SM_CYSMSIZE:
            return 13;
        case SM_CXDRAG:
        case SM_CYDRAG:
            return 4;
        // Any index not listed, including numbers in the gaps of the header's enum, yields 0.
        // Callers must treat 0 as unknown, not as a real size.
        default:
            return 0;
    }
}
