/*
 * Writes result layers to a GIS file whose extension picks the GDAL driver. Write_Layers builds
 * the spatial references once with Make_Crs and creates each output file in a fresh work folder
 * beside the target. It fills each file through Write_Layer and, only when every layer succeeded,
 * moves the files over their targets with Move_Into_Place. The work folder is removed either way.
 * GeoPackage holds all layers in one file; the other formats get one file per layer, named by
 * Export_Files.
 */
#include "common/gis/layer_export.h"

#include <ogr_spatialref.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <system_error>

#include "common/gis/gdal_support.h"

namespace suite::gis {

namespace fs = std::filesystem;

namespace {

struct FormatInfo {
  ExportFormat format;
  const char* extension;
  const char* driver;
};
// Looked up by lowercase extension; GeoJSON appears twice so that both .geojson and .json select
// it.
constexpr FormatInfo kFormats[] = {{ExportFormat::GeoPackage, ".gpkg", "GPKG"},
                                   {ExportFormat::Shapefile, ".shp", "ESRI Shapefile"},
                                   {ExportFormat::Csv, ".csv", "CSV"},
                                   {ExportFormat::GeoJson, ".geojson", "GeoJSON"},
                                   {ExportFormat::GeoJson, ".json", "GeoJSON"}};

const FormatInfo* Format_Info(const std::string& path) {
  const std::string ext = Lower(fs::path(path).extension().string());
  for (const auto& f : kFormats)
    if (ext == f.extension) return &f;
  return nullptr;
}

struct TransformDeleter {
  void operator()(OGRCoordinateTransformation* t) const {
    OGRCoordinateTransformation::DestroyCT(t);
  }
};
using TransformPtr = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

// The spatial references of the data and of the written file, and the transformation between.
struct Crs {
  std::unique_ptr<OGRSpatialReference> data;  // null: none
  // Non-owning: it points into data or wgs84, and it is the CRS that new layers are created with.
  OGRSpatialReference* written = nullptr;     // data, or WGS 84 for GeoJSON
  std::unique_ptr<OGRSpatialReference> wgs84;
  TransformPtr to_written;
};

bool Make_Crs(const OutCrs& in, ExportFormat format, Crs& crs, std::string& error) {
  // A WKT wins over the geographic flag. Geographic without a WKT means WGS 84, and neither leaves
  // data null, meaning planar coordinates without a CRS.
  if (!in.wkt.empty() || in.geographic) {
    crs.data = std::make_unique<OGRSpatialReference>();
    const OGRErr e = in.wkt.empty() ? crs.data->SetWellKnownGeogCS("WGS84")
                                    : crs.data->importFromWkt(in.wkt.c_str());
    if (e != OGRERR_NONE) {
      error = "The coordinate reference system of the data cannot be read";
      return false;
    }
    // Traditional GIS order keeps x as longitude and y as latitude, the order in which the
    // features' points are given.
    crs.data->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  }
  crs.written = crs.data.get();
  // Formats other than GeoJSON write the data's own CRS, or none.
  if (format != ExportFormat::GeoJson) return true;
  if (!crs.data) {
    error =
        "GeoJSON holds longitude and latitude, and these data are planar without a coordinate "
        "reference system: export them as GeoPackage, Shapefile or CSV instead";
    return false;
  }
  crs.wgs84 = std::make_unique<OGRSpatialReference>();
  crs.wgs84->SetWellKnownGeogCS("WGS84");
  crs.wgs84->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  crs.written = crs.wgs84.get();
  if (crs.data->IsGeographic()) return true;  // lon/lat already
  crs.to_written.reset(OGRCreateCoordinateTransformation(crs.data.get(), crs.wgs84.get()));
  if (!crs.to_written) {
    error = "The data's coordinate reference system cannot be transformed to longitude/latitude";
    return false;
  }
  return true;
}

OGRFieldType Gdal_Type(FieldType t) {
  switch (t) {
    case FieldType::Integer:
      // 64-bit integers, so every long long value fits.
      return OFTInteger64;
    case FieldType::Real:
      return OFTReal;
    case FieldType::Text:
      break;
  }
  return OFTString;
}

void Set_Value(OGRFeature& f, int index, const FieldValue& v) {
  // Each alternative goes to its GDAL setter; an empty value (monostate) makes the field null
  // rather than zero or empty text.
  if (const auto* i = std::get_if<long long>(&v))
    f.SetField(index, static_cast<GIntBig>(*i));
  else if (const auto* d = std::get_if<double>(&v))
    f.SetField(index, *d);
  else if (const auto* s = std::get_if<std::string>(&v))
    f.SetField(index, s->c_str());
  else
    f.SetFieldNull(index);
}

bool Write_Layer(GDALDataset& data, const OutLayer& out, ExportFormat format, Crs& crs,
                 std::string& error) {
  const bool csv = format == ExportFormat::Csv;
  // CSV point layers get no geometry: their coordinates become the first two columns, while CSV
  // lines keep a WKT geometry column.
  const bool csv_points = csv && out.kind == GeometryKind::Point;
  const char* line_options[] = {"GEOMETRY=AS_WKT", nullptr};
  char** options = csv && !csv_points ? const_cast<char**>(line_options) : nullptr;
  const OGRwkbGeometryType type = csv_points                        ? wkbNone
                                  : out.kind == GeometryKind::Point ? wkbPoint
                                                                    : wkbLineString;
  OGRLayer* layer =
      data.CreateLayer(out.name.c_str(), csv_points ? nullptr : crs.written, type, options);
  if (!layer) return false;
  // CSV points: the coordinates in columns the importer recognises.
  const bool lonlat = crs.data && crs.data->IsGeographic();
  if (csv_points) {
    // The column names follow the data: lon/lat for geographic data, x/y otherwise, both real.
    for (const char* name : {lonlat ? "lon" : "x", lonlat ? "lat" : "y"}) {
      OGRFieldDefn field(name, OFTReal);
      if (layer->CreateField(&field) != OGRERR_NONE) return false;
    }
  }
  for (const OutField& f : out.fields) {
    OGRFieldDefn field(f.name.c_str(), Gdal_Type(f.type));
    if (layer->CreateField(&field) != OGRERR_NONE) return false;
  }
  // In CSV point layers the two coordinate columns come first, so value k of a feature goes to
  // field k + 2 there and to field k otherwise.
  const int first_value = csv_points ? 2 : 0;
  (void)data.StartTransaction();
  for (const OutFeature& in : out.features) {
    OGRFeature f(layer->GetLayerDefn());
    // Values beyond the layer's field count are ignored; missing trailing values leave their
    // fields unset.
    for (std::size_t k = 0; k < in.values.size() && k < out.fields.size(); ++k)
      Set_Value(f, first_value + static_cast<int>(k), in.values[k]);
    if (csv_points) {
      // at() throws on a feature with no points instead of reading past the vector.
      f.SetField(0, in.points.at(0).first);
      f.SetField(1, in.points.at(0).second);
    } else {
      std::unique_ptr<OGRGeometry> g;
      if (out.kind == GeometryKind::Point) {
        g = std::make_unique<OGRPoint>(in.points.at(0).first, in.points.at(0).second);
      } else {
        auto line = std::make_unique<OGRLineString>();
        for (const auto& [x, y] : in.points) line->addPoint(x, y);
        g = std::move(line);
      }
      // Only GeoJSON output of projected data has a transformation; one point that fails stops the
      // whole layer.
      if (crs.to_written && g->transform(crs.to_written.get()) != OGRERR_NONE) {
        error = "A point of layer [" + out.name + "] cannot be transformed to longitude/latitude";
        return false;
      }
      f.SetGeometryDirectly(g.release());
    }
    if (layer->CreateFeature(&f) != OGRERR_NONE) return false;
  }
  // A failed commit counts only when the driver supports transactions at all.
  return data.CommitTransaction() == OGRERR_NONE || !data.TestCapability(ODsCTransactions);
}

// A fresh folder beside `target` for the files being written.
fs::path Work_Folder(const fs::path& target, std::error_code& ec) {
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (int k = 0; k < 1000; ++k) {
    // The process id and the counter keep concurrent writers and leftovers apart: for example
    // ".res.shp.part4321_0" beside res.shp, then _1 when that name is taken.
    fs::path work = dir / ("." + target.filename().string() + ".part" + std::to_string(::getpid()) +
                           "_" + std::to_string(k));
    // create_directory returns false without an error when the name exists, so the loop tries the
    // next counter; a real error ends it at once.
    if (fs::create_directory(work, ec)) return work;
    if (ec) return {};
  }
  ec = std::make_error_code(std::errc::file_exists);
  return {};
}

// Moves every file of `work` into `dir`; a shapefile's old side files that the new one lacks go.
bool Move_Into_Place(const fs::path& work, const fs::path& dir, ExportFormat format,
                     const std::vector<std::string>& targets) {
  std::error_code ec;
  // A shapefile is several files. An old side file, say res.prj, that has no counterpart in the
  // work folder is removed so that it cannot pair with the new res.shp.
  if (format == ExportFormat::Shapefile)
    for (const std::string& t : targets)
      for (const char* side : {".shx", ".dbf", ".prj", ".cpg", ".qix"}) {
        fs::path old = fs::path(t).replace_extension(side);
        if (!fs::exists(work / old.filename(), ec)) fs::remove(old, ec);
      }
  bool ok = true;
  for (const auto& entry : fs::directory_iterator(work, ec)) {
    fs::rename(entry.path(), dir / entry.path().filename(), ec);
    ok = ok && !ec;
  }
  return ok && !ec;
}

}  // namespace

bool Export_Format_Of(const std::string& path, ExportFormat& format) {
  const FormatInfo* info = Format_Info(path);
  if (info) format = info->format;
  return info != nullptr;
}

std::vector<std::string> Export_Files(const std::string& path,
                                      const std::vector<OutLayer>& layers) {
  const FormatInfo* info = Format_Info(path);
  // Unknown extensions and GeoPackage give the path alone. Otherwise layers "nodes" and "links"
  // written to out/res.shp give out/res.shp and out/res_links.shp; the first layer's name never
  // appears.
  if (!info || info->format == ExportFormat::GeoPackage) return {path};
  std::vector<std::string> files;
  for (std::size_t k = 0; k < layers.size(); ++k)
    files.push_back(k == 0 ? path : Layer_File(path, layers[k].name));
  return files;
}

std::string Layer_File(const std::string& path, const std::string& layer) {
  fs::path p(path);
  p.replace_filename(p.stem().string() + "_" + layer + p.extension().string());
  return p.string();
}

bool Write_Layers(const std::string& path, const std::vector<OutLayer>& layers,
                  const OutCrs& crs_in, std::string& error) {
  const FormatInfo* info = Format_Info(path);
  if (!info) {
    error = "File [" + File_Name(path) + "]: the export formats are .gpkg, .shp, .csv and .geojson";
    return false;
  }
  // Declared before any GDAL call, so GDAL's messages are collected for the error built at the
  // end.
  QuietGdal quiet;
  Crs crs;
  if (!Make_Crs(crs_in, info->format, crs, error)) return false;
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(info->driver);
  if (!driver) {
    error = "GDAL has no " + std::string(info->driver) + " driver";
    return false;
  }
  const std::vector<std::string> targets = Export_Files(path, layers);
  std::error_code ec;
  // The work folder sits in the target's own folder, so the final renames stay within one file
  // system.
  const fs::path work = Work_Folder(fs::path(path), ec);
  if (work.empty()) {
    error = "SERIOUS ERROR WRITING FILE [" + path + "]";
    return false;
  }
  bool ok = true;
  const bool one_file = info->format == ExportFormat::GeoPackage;
  // GeoPackage takes one pass that writes every layer into one dataset. The other formats take one
  // pass per layer: pass k creates targets[k] and writes only layers[k]. ok stops at the first
  // failure.
  for (std::size_t k = 0; ok && k < (one_file ? 1 : layers.size()); ++k) {
    const fs::path file = work / fs::path(targets[k]).filename();
    DatasetPtr data(driver->Create(file.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    ok = data != nullptr;
    for (std::size_t l = one_file ? 0 : k; ok && l < (one_file ? layers.size() : k + 1); ++l)
      ok = Write_Layer(*data, layers[l], info->format, crs, error);
    if (data) data->FlushCache();
  }
  ok = ok && Move_Into_Place(work,
                             fs::path(path).parent_path().empty() ? fs::path(".")
                                                                  : fs::path(path).parent_path(),
                             info->format, targets);
  // Removed together with whatever it still holds, so a failed write leaves no partial files
  // behind.
  fs::remove_all(work, ec);
  // An error already set, for example by Write_Layer, is kept; otherwise the last GDAL message, if
  // any, is appended to the general one.
  if (!ok && error.empty()) {
    const std::string gdal = quiet.Last();
    error = "SERIOUS ERROR WRITING FILE [" + path + "]" + (gdal.empty() ? "" : ": " + gdal);
  }
  return ok;
}

bool Crs_From_User(const std::string& text, std::string& wkt, std::string& error) {
  QuietGdal quiet;
  OGRSpatialReference crs;
  char* out = nullptr;
  // A failure in either step frees any exported text before returning.
  if (crs.SetFromUserInput(text.c_str()) != OGRERR_NONE || crs.exportToWkt(&out) != OGRERR_NONE) {
    CPLFree(out);
    error = "The coordinate reference system \"" + text + "\" cannot be read";
    return false;
  }
  // The WKT is allocated by GDAL, so it is copied and then released with CPLFree.
  wkt = out;
  CPLFree(out);
  return true;
}

}  // namespace suite::gis
