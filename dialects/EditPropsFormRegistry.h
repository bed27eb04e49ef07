#pragma once
// Which properties dialog edits which kind of model object. The dialogs
// register their form classes here, and a syntax provider component answers
// the question for its dialect from it. Both sides are known only by their
// class references, so the dialects need neither the model nor the dialogs.

#include "platform/core/Object.h"

// From now on objects of ObjectClass, and of classes derived from it that
// have no registration of their own, are edited with FormClass. A second
// registration for the same ObjectClass replaces the first.
void RegisterEditPropsFormClass(TClass ObjectClass, TClass FormClass);

// The form class registered for ObjectClass or for its nearest ancestor that
// has one; null when there is none (or ObjectClass is null).
TClass FindEditPropsFormClass(TClass ObjectClass);
