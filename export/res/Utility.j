// The controls and helpers of exported Java applets. This text follows the
// applet's own classes in the same source file, after its imports of
// java.applet.*, java.awt.* and java.util.*, so it declares no imports and
// no public class. The controls use the AWT's first event model, as the
// applet does: their events reach the applet's action and handleEvent.

// A box that grows to hold points; empty at first.
class DoubleBoundingBox
{
    public double xmin = Double.POSITIVE_INFINITY;
    public double xmax = Double.NEGATIVE_INFINITY;
    public double ymin = Double.POSITIVE_INFINITY;
    public double ymax = Double.NEGATIVE_INFINITY;

    public DoubleBoundingBox()
    {
    }

    public boolean IsEmpty()
    {
        return !(xmin <= xmax && ymin <= ymax);
    }

    // Points that are not finite take no part.
    public void Extend(double x, double y)
    {
        if (Double.isNaN(x) || Double.isNaN(y) || Double.isInfinite(x) || Double.isInfinite(y))
            return;
        xmin = Math.min(xmin, x);
        xmax = Math.max(xmax, x);
        ymin = Math.min(ymin, y);
        ymax = Math.max(ymax, y);
    }
}

// How the controls write numbers: five significant digits, as the pages do.
class RealFormat
{
    static String Format(double value)
    {
        if (Double.isNaN(value))
            return "undefined";
        if (Double.isInfinite(value))
            return value > 0 ? "infinity" : "-infinity";
        if (value == 0)
            return "0";
        java.math.BigDecimal rounded = new java.math.BigDecimal(value).round(new java.math.MathContext(5));
        return rounded.stripTrailingZeros().toPlainString();
    }

    // The number the text holds, or the fallback when it holds none.
    static double Parse(String text, double fallback)
    {
        try
        {
            return Double.parseDouble(text.trim());
        }
        catch (NumberFormatException e)
        {
            return fallback;
        }
    }
}

// A field for a number of the figure; text that is no number leaves the
// last good value. The field shows five digits of its value but keeps the
// value itself until the reader changes the text, so that the applet starts
// at the figure's values and a value the applet set comes back unrounded.
class RealTextField extends TextField
{
    protected double value;
    protected String shown;

    public RealTextField(double initial)
    {
        super(RealFormat.Format(initial), 10);
        value = initial;
        shown = getText();
    }

    public double GetValue()
    {
        String text = getText();
        if (!text.equals(shown))
        {
            value = RealFormat.Parse(text, value);
            shown = text;
        }
        return value;
    }

    public void SetValue(double v)
    {
        value = v;
        setText(RealFormat.Format(v));
        shown = getText();
    }
}

// A field for a function of the figure: the applet takes its current value.
class FunctionTextField extends RealTextField
{
    public FunctionTextField(double initial)
    {
        super(initial);
    }

    public FunctionTextField(String definition)
    {
        super(0);
        setText(definition);
    }
}

// Shows a result of the figure.
class RealLabel extends Label
{
    protected double value;

    public RealLabel(double initial)
    {
        super(RealFormat.Format(initial));
        value = initial;
    }

    public double GetValue()
    {
        return value;
    }

    public void SetValue(double v)
    {
        value = v;
        setText(RealFormat.Format(v));
    }
}

// A slider over a range of numbers with its Go/Stop button beside it; the
// scroll bar counts in thousandths of the range. Like the field, the slider
// keeps the exact value it was given (a value beyond its ends too: a dragged
// handle's, which the bar shows at its end) until the reader moves the bar.
// It animates its variable while its button offers Stop.
class AnimateScrollbar extends Panel
{
    static final int STEPS = 1000;
    protected Scrollbar bar;
    protected Button button;
    protected double low;
    protected double high;
    protected double value;
    protected int shownPosition;

    public AnimateScrollbar(int orientation, double lower, double upper, double initial)
    {
        low = lower;
        high = upper;
        setLayout(new BorderLayout());
        bar = new Scrollbar(orientation, 0, STEPS / 20, 0, STEPS + STEPS / 20);
        bar.setUnitIncrement(STEPS / 100);
        bar.setBlockIncrement(STEPS / 10);
        button = new Button("Go");
        add("Center", bar);
        add("East", button);
        SetValue(initial);
    }

    public Button GetButton()
    {
        return button;
    }

    public boolean IsAnimating()
    {
        return button.getLabel().equals("Stop");
    }

    public double GetValue()
    {
        int position = bar.getValue();
        if (position != shownPosition)
        {
            value = PositionValue(position);
            shownPosition = position;
        }
        return value;
    }

    public void SetValue(double v)
    {
        value = v;
        bar.setValue(Position(v));
        shownPosition = bar.getValue();
    }

    protected double PositionValue(int position)
    {
        if (position <= 0)
            return low;
        if (position >= STEPS)
            return high;
        return low + (high - low) * position / STEPS;
    }

    protected int Position(double v)
    {
        double fraction = high == low ? 0 : (v - low) / (high - low);
        if (Double.isNaN(fraction))
            fraction = 0;
        fraction = Math.max(0, Math.min(1, fraction));
        return (int) Math.round(fraction * STEPS);
    }
}

// A handle on a point of the figure, which the reader drags.
class DraggableHandle
{
    // Presses this close to the centre, in pixels, catch the handle.
    static final int RADIUS = 6;
    protected RealCanvas canvas;
    protected double x;
    protected double y;

    public DraggableHandle(RealCanvas owner, double xValue, double yValue)
    {
        canvas = owner;
        x = xValue;
        y = yValue;
    }

    public double GetXValue()
    {
        return x;
    }

    public double GetYValue()
    {
        return y;
    }

    public void SetValue(double xValue, double yValue)
    {
        x = xValue;
        y = yValue;
    }

    public double PixelDistance(int px, int py)
    {
        double dx = canvas.ToPixelX(x) - px;
        double dy = canvas.ToPixelY(y) - py;
        return Math.sqrt(dx * dx + dy * dy);
    }

    public void Draw(Graphics g)
    {
        int px = (int) Math.round(canvas.ToPixelX(x));
        int py = (int) Math.round(canvas.ToPixelY(y));
        g.drawOval(px - RADIUS, py - RADIUS, 2 * RADIUS, 2 * RADIUS);
    }
}

// The applet's handles; the mouse handlers answer whether the figure must be
// drawn (after a drag: recomputed) again.
class DraggableHandleList
{
    protected Vector handles = new Vector();
    protected DraggableHandle dragged;
    protected double offsetX;
    protected double offsetY;

    public DraggableHandleList()
    {
    }

    public void AddHandle(DraggableHandle handle)
    {
        handles.addElement(handle);
    }

    public boolean OnMouseDown(int x, int y)
    {
        dragged = null;
        double nearest = DraggableHandle.RADIUS;
        for (int i = 0; i < handles.size(); ++i)
        {
            DraggableHandle handle = (DraggableHandle) handles.elementAt(i);
            double distance = handle.PixelDistance(x, y);
            if (distance <= nearest)
            {
                nearest = distance;
                dragged = handle;
            }
        }
        if (dragged == null)
            return false;
        offsetX = dragged.x - dragged.canvas.ToWorldX(x);
        offsetY = dragged.y - dragged.canvas.ToWorldY(y);
        return true;
    }

    public boolean OnMouseDrag(int x, int y)
    {
        if (dragged == null)
            return false;
        dragged.SetValue(dragged.canvas.ToWorldX(x) + offsetX, dragged.canvas.ToWorldY(y) + offsetY);
        return true;
    }

    public boolean IsDragged(DraggableHandle handle)
    {
        return handle != null && handle == dragged;
    }

    public boolean OnMouseUp(int x, int y)
    {
        if (dragged == null)
            return false;
        dragged = null;
        return true;
    }

    public void Draw(Graphics g)
    {
        g.setColor(Color.gray);
        for (int i = 0; i < handles.size(); ++i)
            ((DraggableHandle) handles.elementAt(i)).Draw(g);
    }

    // The handles map through their canvas each time, so a new world box
    // needs nothing more.
    public void OnMappingChanged()
    {
    }
}
