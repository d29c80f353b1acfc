#pragma once

// The paging of a chart that shows a long series 50 points (or bars) at a time, with "Pre" and
// "Next": the one paging of every chart of the program.
class ChartPaging {
public:
    explicit ChartPaging(int pointsPerPage = 50) : perPage_(pointsPerPage > 0 ? pointsPerPage : 1) {}

    // New points: the count of the series, and the chart shows page 1.
    void Reset(int points) {
        points_ = points > 0 ? points : 0;
        page_ = 0;
    }
    int Points() const { return points_; }
    int PointsPerPage() const { return perPage_; }
    // Pages of the series (1 for an empty series); the page on view, counted from 0.
    int PageCount() const { return points_ == 0 ? 1 : (points_ + perPage_ - 1) / perPage_; }
    int Page() const { return page_; }
    // The first point of the page on view and one past its last.
    int First() const { return page_ * perPage_; }
    int End() const { return points_ < First() + perPage_ ? points_ : First() + perPage_; }
    // Turns a page; false (and nothing changes) on the first or last page.
    bool Prior() {
        if (page_ == 0)
            return false;
        --page_;
        return true;
    }
    bool Next() {
        if (page_ + 1 >= PageCount())
            return false;
        ++page_;
        return true;
    }
    // Shows the page holding the point (a point outside the series is ignored).
    void ShowPoint(int point) {
        if (point >= 0 && point < points_)
            page_ = point / perPage_;
    }

private:
    int perPage_;
    int points_ = 0;
    int page_ = 0;
};
