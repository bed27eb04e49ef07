/*
 * Keeps TSQLJoinKind::RefCount equal to the number of references held. Every constructor,
 * assignment and the destructor go through Reset, which moves one count from the old kind to the
 * new and frees the old kind when it reaches zero.
 */
#include "ast/JoinKindRef.h"

#include <utility>

#include "ast/Statements.h"

TSQLJoinKindRef::TSQLJoinKindRef(TSQLJoinKind* AKind) { Reset(AKind); }
TSQLJoinKindRef::TSQLJoinKindRef(const TSQLJoinKindRef& Other) { Reset(Other.Kind); }
TSQLJoinKindRef::~TSQLJoinKindRef() { Reset(nullptr); }

TSQLJoinKindRef& TSQLJoinKindRef::operator=(const TSQLJoinKindRef& Other) {
    Reset(Other.Kind);
    return *this;
}

TSQLJoinKindRef& TSQLJoinKindRef::operator=(TSQLJoinKind* AKind) {
    Reset(AKind);
    return *this;
}

void TSQLJoinKindRef::Reset(TSQLJoinKind* NewKind) {
    // Without this early return, assigning a kind to a reference that already holds it would first
    // need the increment, so the decrement could never reach zero wrongly.
    if (NewKind == Kind) return;
    if (NewKind) ++NewKind->RefCount;
    TSQLJoinKind* old = std::exchange(Kind, NewKind);
    if (old && --old->RefCount == 0) FreeNode(old);
}
