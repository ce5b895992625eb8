// DeviceAdapter: the movie filter, the camera's narrowing of the movie
// qualities by frame rate, pixels, compression, bit rate, VFR and HLG.

#include "camera/DeviceAdapter.h"
#include "CapabilityLists.h"

#include <memory>

namespace kavrotether {

namespace {

// Entry `index` of a kept list, within what it counts; 0 elsewhere.
template<typename List>
uint filterEntry(const List &list, int index)
{
    return index >= 0 && index < capability::countedEntries(list) ? uint(list.codes[index]) : 0u;
}

} // namespace

// Each item's count and current code. A code that differs from the property
// is stored with its saved copy, the value a cancelled filter edit goes back
// to; one that does not leaves the saved copy alone: while the filter is open
// the camera reports the user's pick, which a cancel still drops.
Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Mov_Filter_GetCapability()
{
    auto record = std::make_unique<KVR_STRUCT_MOV_MENU_FILTER_CAPA_INFO>();
    if (callSelectedCamera(KVR_func_api_Mov_Filter_GetCapability, record.get()) != 1)
        return Utilities::Ternary_False;
    {
        QMutexLocker g(&d->capabilityRecordLock);
        d->capabilityRecords.movieFilter = *record;
    }
    const KVR_STRUCT_MOV_MENU_FILTER_CAPA_INFO &r = *record;
    const auto follow = [this](uint code, uint (DeviceAdapter::*property)() const, void (DeviceAdapter::*store)(uint)) {
        if (code != (this->*property)())
            (this->*store)(code);
    };
    if (d->movieFrameRateCount.store(r.frameRate.count))
        emit movieFrameRateFlgNumChanged();
    follow(r.curFrameRate, &DeviceAdapter::movieFrameRate, &DeviceAdapter::setMovieFrameRateValue);
    if (d->moviePixelCount.store(r.pixel.count))
        emit moviePixelFlgNumChanged();
    follow(r.curPixel, &DeviceAdapter::moviePixel, &DeviceAdapter::setMoviePixelValue);
    if (d->movieCompressMethodCount.store(r.compression.count))
        emit movieCompressMethodFlgNumChanged();
    follow(r.curCompression, &DeviceAdapter::movieCompressMethod, &DeviceAdapter::setMovieCompressMethodValue);
    if (d->movieBitRateCount.store(r.bitRate.count))
        emit movieBitRateFlgNumChanged();
    follow(r.curBitRate, &DeviceAdapter::movieBitRate, &DeviceAdapter::setMovieBitRateValue);
    if (d->movieVFRCount.store(r.vfr.count))
        emit movieVFRFlgNumChanged();
    follow(r.curVfr, &DeviceAdapter::movieVFR, &DeviceAdapter::setMovieVFRValue);
    if (d->movieHLGCount.store(r.hlg.count))
        emit movieHLGFlgNumChanged();
    follow(r.curHlg, &DeviceAdapter::movieHLG, &DeviceAdapter::setMovieHLGValue);
    return Utilities::Ternary_True;
}

#define KAVRO_MOVIE_FILTER_VALUE(accessor, list) \
    uint DeviceAdapter::accessor(int index) const \
    { \
        QMutexLocker g(&d->capabilityRecordLock); \
        return filterEntry(d->capabilityRecords.movieFilter.list, index); \
    }
KAVRO_MOVIE_FILTER_VALUE(mov_quality_filter_frame_rate_value, frameRate)
KAVRO_MOVIE_FILTER_VALUE(mov_quality_filter_pixel_value, pixel)
KAVRO_MOVIE_FILTER_VALUE(mov_quality_filter_compression_method_value, compression)
KAVRO_MOVIE_FILTER_VALUE(mov_quality_filter_vfr_value, vfr)
KAVRO_MOVIE_FILTER_VALUE(mov_quality_filter_hlg_value, hlg)
#undef KAVRO_MOVIE_FILTER_VALUE

QString DeviceAdapter::mov_quality_filter_frame_rate_string(int index) const
{
    if (index < 0)
        return QString();
    return movQualityFrameRateText(mov_quality_filter_frame_rate_value(index), changeSystemFreqEnable());
}

QString DeviceAdapter::mov_quality_filter_compression_method_string(int index) const
{
    if (index < 0)
        return QString();
    return mov_compression_method_text_keys(quint16(mov_quality_filter_compression_method_value(index)));
}

} // namespace kavrotether
