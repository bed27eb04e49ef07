/*
 * Loads a bitmap from an in-memory byte string through a stream, and frees it before rethrowing
 * when loading fails.
 */
#include "designer/StringToBitmap.h"

#include "platform/core/Streams.h"
#include "platform/ui/Bitmap.h"

TBitmap* StringToBitmap(std::string_view Data) {
    TStringStream stream(Data);
    stream.SetPosition(0);
    TBitmap* bitmap = TBitmap::Create();
    try {
        bitmap->LoadFromStream(stream);
    } catch (...) {
        bitmap->Free();
        throw;
    }
    return bitmap;
}
